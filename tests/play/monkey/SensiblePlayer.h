#pragma once

#include <string>
#include <vector>

#include "Diary.h"
#include "Dice.h"
#include "drive/Harness.h"
#include "support/BakeryPlayer.h"

namespace tolvane {

class FieldScene;

/// Takes over from the monkey wherever it has left the game, with touches and short waits alone.
class SensiblePlayer {
 public:
  SensiblePlayer(Harness& game, Dice& dice, Diary& diary)
      : game_(game), dice_(dice), diary_(diary) {}

  /// Gets to the bakery, finishes its tutorial and tries it out. Throws at a dead end.
  void goHome();

  /// What an outing is for. The monkey would seldom get that far by itself.
  enum class Errand { Battle, Kitchen, Book };
  /// One move, of a few seconds at most.
  void stepToward(Errand errand);

 private:
  using Paths = std::vector<std::string>;

  bool reachable(std::string_view path);
  /// Taps one of those that are within reach.
  bool tapAny(const Paths& paths);
  /// Deals with whatever has to be got through on the way to anywhere.
  bool clearTheWay();
  void checkBattleGoesOn();
  bool isHome();
  void tryBakery();
  void earnBread();
  void stepInBakery(Errand errand);
  void stepOnMap(Errand errand);
  void stepInBattle(FieldScene& battle);

  Harness& game_;
  Dice& dice_;
  Diary& diary_;
  BakeryPlayer baker_{game_};
};

}  // namespace tolvane
