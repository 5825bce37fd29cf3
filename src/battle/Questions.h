#pragma once

#include "battle/BattlePart.h"

namespace tolvane {

/// The two pop-ups, whether to face the boss and whether to leave, and the buttons that lead there.
class Questions : BattlePart {
 public:
  using BattlePart::BattlePart;

  void start(Listeners& listeners);
  void askToGoBoss();
  /// Shows the go-boss button in the place of the mission's counter.
  void setGotoBossButton();
  void allowLeaving(bool allowed);
  /// Takes a question away unanswered, if one is up.
  void putAway();

  bool haltsGame() const { return asked_ == &popupView1; }

  Clip& stageSelectButton = child("stageSelectButton");

 private:
  void onGoBossButton();
  void onContinueButton();
  void onStageSelectButton();
  void onOKButton();
  void onCancelBossButton();

  void showPopupView(Clip& popup);
  void closePopupview();

  Clip& popupView0 = child("popupView0");
  Clip& popupView1 = child("popupView1");
  Clip& gotoBossButton = child("gotoBossButton");
  /// The pop-up that waits for its answer, if any.
  Clip* asked_ = nullptr;
  Tween slide_;
};

}  // namespace tolvane
