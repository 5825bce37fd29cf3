/*
 * Shows one kind's figures and sells its next level. setAllText selects the kind and rewrites each
 * text from the save, and setButtonStatus derives the button from price and money. A purchase goes
 * through the same path, so the panel shows the new level at once. _ini has to come first, as the
 * texts need the save.
 */
#include "bakery/LevelUpView.h"

#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Wording.h"

namespace tolvane {
namespace {

using MyUtil::Han2Zen;

constexpr auto lockTime = 500ms;

}  // namespace

void LevelUpView::_ini(Main& main) {
  main_ = &main;
  tap_ = levelUpButton.onTap([this] { onLevelUpButton(); });
  setAllText(breadNumber);
}

void LevelUpView::setAllText(int index) {
  // Set first, because level and price below look up this kind.
  breadNumber = index;
  const auto write = [this](std::string_view field, const std::string& text) {
    child<TextField>(field).setText(text);
  };
  const auto& attack = Balance::breadLevelValuesArray.at(index);
  write("attackValueBeforeText", Han2Zen(attack.at(level())));
  // The top level has no next entry in the table, so it must not be looked up.
  write("attackValueAfterText",
        level() == Balance::topLevel ? "-" : Han2Zen(attack.at(level() + 1)));
  write("levelText", levelLabel(level()));
  write("cookingTimeText", Han2Zen(Balance::cookingTimes.at(index)) + "秒");
  write("myMoneyText", yenText(main_->so.data.money));
  setButtonStatus();
}

int LevelUpView::level() const {
  return main_->so.data.breadLevels.at(breadNumber);
}

std::optional<int> LevelUpView::price() const {
  if (level() == Balance::topLevel) return std::nullopt;
  return Balance::breadMoneyArray.at(breadNumber).at(level());
}

bool LevelUpView::tooDear() const {
  // An empty price compares less than any number, so the top level is never too dear; callers test
  // for it separately.
  return price() > main_->so.data.money;
}

void LevelUpView::setButtonStatus() {
  const auto next = price();
  // Frame 1 offers a price, and frame 2 stands for the top level.
  levelUpButton.gotoAndStop(next ? 1 : 2);
  if (next) levelUpButton.child<TextField>("needMoneyText").setText(yenText(*next));
  MyUtil::meidoChange(levelUpButton, locked_ || tooDear() ? MyUtil::unavailable : 0);
}

void LevelUpView::onLevelUpButton() {
  if (locked_) return;
  if (!price() || tooDear()) {
    main_->soundMaster.playSE("boo");
    return;
  }
  main_->levelUpWithBreadNumber(breadNumber);
  // Set before the texts are rewritten, so that the button dims in the same step. The timer then
  // works out its look again, as the next level may be too dear.
  locked_ = true;
  setAllText(breadNumber);
  main_->soundMaster.playSE("levelUpSound");
  child("celebration").gotoAndPlay(1);
  after(lockTime, [this] {
    locked_ = false;
    setButtonStatus();
  });
}

}  // namespace tolvane
