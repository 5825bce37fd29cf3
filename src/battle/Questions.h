#pragma once

#include <array>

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

  bool isAsking() const { return asked_ != nullptr; }
  bool haltsGame() const { return asked_ == &popupView1; }

  Clip& stageSelectButton = child("stageSelectButton");

 private:
  void onGoBossButton();
  void onContinueButton();
  void onStageSelectButton();
  void onOKButton();
  void onCancelBossButton();
  void onBossButton();

  void showPopupView(Clip& popup);
  void closePopupview();
  void finishClosePopupView();
  Tween& slideOf(const Clip& popup) { return slides_[&popup == &popupView0 ? 0 : 1]; }

  Clip& popupView0 = child("popupView0");
  Clip& popupView1 = child("popupView1");
  Clip& gotoBossButton = child("gotoBossButton");
  /// The pop-up that waits for its answer, if any.
  Clip* asked_ = nullptr;
  std::array<Tween, 2> slides_;
};

}  // namespace tolvane
