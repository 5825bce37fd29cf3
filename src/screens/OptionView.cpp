/*
 * Ties the option icons to the save data and shows the player's records. A tap on a setting flips
 * its saved flag, flushes the save and sets the levers anew; the other buttons lead to the review,
 * the opening and the ending. `_ini` has to come first, since everything after it reaches the save
 * data through `main_`.
 */
#include "screens/OptionView.h"

#include <algorithm>

#include "runtime/device/System.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

using MyUtil::Han2Zen;

void showSwitch(Clip& lever, bool on) {
  lever.gotoAndStop(on ? 1 : 2);
}

}  // namespace

OptionView::OptionView(Stage& stage, const Symbol& symbol) : Clip(stage, symbol) {
  // On iOS notifications are switched in the system's own settings.
  if (!isIOS(stage.device().system.info())) return;
  pushAlertSettingIcon.visible = false;
  // With the push icon hidden, the two icons beside it shift by half their own width, sound to the
  // right and review to the left.
  soundSettingIcon.x += soundSettingIcon.width() / 2;
  reviewIcon.x -= reviewIcon.width() / 2;
}

void OptionView::_ini(Main& main) {
  main_ = &main;
  SaveData& save = main.so.data;

  // The listeners hold a reference into the save data of `main`, so `_remove` has to drop them
  // before that goes away.
  listeners_ += soundSettingIcon.onTap([this, &save] {
    toggle(save.soundNg);
    main_->soundSet();
  });
  listeners_ += pushAlertSettingIcon.onTap([this, &save] { toggle(save.pushNg); });
  listeners_ += reviewIcon.onTap([this] {
    main_->soundMaster.playSE("buttonSound");
    main_->_review();
  });
  listeners_ += opButton.onTap([this] { replayOpening(); });
  listeners_ += edButton.onTap([this] { replayEnding(); });

  showSwitches();
  // The first entry is left out of the count: true, true, false, true gives 2. The list must hold
  // at least that entry.
  const auto unlocked = std::count(save.releaseBreads.begin() + 1, save.releaseBreads.end(), true);
  breadKindText.setText(MyUtil::outOf(unlocked, Main::totalFilledKinds));
  setTotalBakedBreadLabel();
  // Changes only the look. The button still takes taps, and `replayEnding` answers them with a
  // sound while the ending is locked.
  MyUtil::meidoChange(edButton, save.ed ? 0 : MyUtil::unavailable);
}

void OptionView::setTotalBakedBreadLabel() {
  totalBreadText.setText(Han2Zen(main_->so.data.totalBakedBreadCount) + "　個");
}

void OptionView::toggle(bool& setting) {
  main_->soundMaster.playSE("buttonSound");
  setting = !setting;
  main_->so.flush();
  showSwitches();
}

void OptionView::showSwitches() {
  showSwitch(muteButton, !main_->so.data.soundNg);
  showSwitch(onoffButton, main_->so.data.pushNg);
}

void OptionView::replayOpening() {
  main_->opNumber = Main::Opening::Replay;
  main_->toOpening();
}

void OptionView::replayEnding() {
  if (main_->so.data.ed) {
    main_->toEnding();
  } else {
    main_->soundMaster.playSE("boo");
  }
}

}  // namespace tolvane
