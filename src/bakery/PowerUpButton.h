#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace tolvane {

/// One filled kind's place in the kitchen's cabinet.
class PowerUpButton : public Clip {
 public:
  /// By frame.
  enum class State { Idle = 1, Processing, Done, Locked };

  using Clip::Clip;

  int kind() const { return number + 1; }
  State state() const { return static_cast<State>(currentFrame()); }
  void show(State state);
  void showBatch(int count, double secondsLeft);

  /// Kind − 1.
  int number = 0;
  /// It was tapped when done, and its batch is about to be credited.
  bool onGetCookedBreads = false;
  bool revealing = false;

  TextField& countText = child<TextField>("countText");
  Clip& inputButton = child("inputButton");
  Clip& shutter = child("shutter");
  Clip& powerUpFlash = child("powerUpFlash");

 private:
  TextField& breadCountLabel = child<TextField>("breadCountLabel");
  TextField& timerLabel = child<TextField>("animationSimbol.scrollLabel.timerLabel");
};

}  // namespace tolvane
