#pragma once

#include <string>

#include "Diary.h"
#include "Dice.h"
#include "drive/Harness.h"

namespace tolvane {

/// Does to the game whatever a hand and a phone can, at random.
class Monkey {
 public:
  Monkey(Harness& game, Dice& dice, Diary& diary) : game_(game), dice_(dice), diary_(diary) {}

  /// One action and the pause after it. It may leave the finger down.
  void act();
  void letGo() { game_.up(finger_); }

 private:
  void tap();
  void drum();
  void hold();
  void press();
  void drag();
  void swipe();
  void lift();
  void idle();
  void suspend();
  void setClock();
  void restart();

  /// Chooses the next place to touch, and notes it.
  void aim(const std::string& verb);
  Point pointOfAControl();
  void slide(Point distance);
  /// Gives `time` back.
  std::chrono::milliseconds note(const std::string& verb, std::chrono::milliseconds time);

  Harness& game_;
  Dice& dice_;
  Diary& diary_;
  Point finger_;
  bool hasty_ = false;
};

}  // namespace tolvane
