#pragma once

#include "battle/BattlePart.h"
#include "battle/ResultHeader.h"

namespace tolvane {

/// The end of a battle, won, lost or left: what it writes to the save, its result, and the way on.
/// The first end counts, whatever a press still under way does afterwards.
class Outcome : BattlePart {
 public:
  explicit Outcome(FieldScene& owner);

  /// Once the swarm is on the field.
  void start(Listeners& listeners);

  /// Puts away whatever waits for the player, and lets a halted game run again.
  void endBattle();
  /// Also true once the scene has been left.
  bool hasEnded() const;

  void startWinAnimationForBoss();
  void noBread();
  void showResultView();
  /// The panel has finished counting, and may be closed.
  void finishShowResultView();

  ResultHeader& resultHeader = child<ResultHeader>("resultView.resultHeader");
  /// At the start of the battle, and again on entering the arena.
  int firstBreadCount = 0;

 private:
  void showWinAnimation();
  void finishWinAnimation();
  void setClearPropaty();
  void setReleaseBread();
  void showTransitionLabelAndBackScene();
  void chooseResultHeader();
  void showResultHeader();
  void finishShowResultHeader();
  void closeResultView();
  void toIncrease();

  Clip& winAnimation = child("winAnimation");
  const Point parkedWin_ = winAnimation.position();
  Clip& noMyBread = child("noMyBread");
  Clip& resultView = child("resultView");
  Clip& closeButton = resultView.child("closeButton");
  int firstFlour = 0;
  int firstMoney = 0;
  bool ended_ = false;
};

}  // namespace tolvane
