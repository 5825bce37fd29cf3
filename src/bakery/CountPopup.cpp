/*
 * Lets the player choose how many breads to spend on one kind. `_ini` must run before `open`,
 * which sets the limit and the labels for a kind; `changeCounter` then brings the time and the
 * count up to date.
 */
#include "bakery/CountPopup.h"

#include <algorithm>

#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Wording.h"

namespace tolvane {
namespace {

constexpr double openY = 541;

}  // namespace

void CountPopup::_ini(Main& main) {
  main_ = &main;
  // Takes the present position as the hidden one, so the popup must not have been moved yet.
  slide_ = {.hiddenY = y, .shownY = openY};
  counter._ini(main, *this);
  levelUpView._ini(main);
}

void CountPopup::_remove() {
  levelUpView._remove();
  counter._remove();
}

void CountPopup::open(int kind) {
  kind_ = kind;
  const int basic = main_->getCanUseBreadCount(0);
  child("noBreadOverlay").visible = basic == 0;
  child<TextField>("havingBread.normalCountLabel").setText(MyUtil::Han2Zen(basic));
  // With 30 basic breads and room for 5 more of this kind, the limit is 5.
  counter.MAX_COUNT = std::min(basic, Balance::MAX_Bread - main_->getAllBreadCount(kind));
  counter.resetCounter();
  changeCounter(counter);
  levelUpView.breadNameList.gotoAndStop(kind);
  // Kinds count from 1 here, like the frames, but the texts from 0.
  levelUpView.setAllText(kind - 1);

  visible = true;
  touchable = Touchable::Yes;
  // Otherwise a closing slide still under way would hide the popup again at its end.
  boundTween.stop();
  boundTween = animate(slide_.up(*this));
}

void CountPopup::close() {
  touchable = Touchable::No;
  boundTween.stop();
  boundTween = animate(slide_.down(*this).then([this] { visible = false; }));
}

void CountPopup::changeCounter(const Counter& picker) {
  child<TextField>("waittingTimeLabel")
      .setText(clockText(Balance::cookingTimes.at(kind_ - 1) * picker.count));
  child<TextField>("havingBread.havingCountLabel").setText(MyUtil::Han2Zen(picker.count));
}

}  // namespace tolvane
