/*
 * Fills the panel's entries from the save and the balance tables, those of locked kinds included,
 * which are merely hidden. _ini has to run first, as the texts are read through the pointer it
 * sets.
 */
#include "bakery/breadsDetailView.h"

#include "runtime/core/Strings.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Wording.h"

namespace tolvane {

void breadsDetailView::_ini(Main& main) {
  main_ = &main;
  showReleaseBread();
}

void breadsDetailView::showReleaseBread() {
  const SaveData& save = main_->so.data;
  for (int index = 0; index < Balance::totalFilledKinds; ++index) {
    // Levels and attack go by index, unlocks and speed by kind: the first entry reads breadLevels
    // at 0 but releaseBreads at 1.
    const int kind = index + 1;
    const int level = save.breadLevels.at(index);
    Clip& entry = child(numbered("detailIcon", index));
    entry.visible = save.releaseBreads.at(kind);
    setLevelText(index);
    entry.child<TextField>("attackText")
        .setText(MyUtil::Han2Zen(Balance::breadLevelValuesArray.at(index).at(level)));
    entry.child<TextField>("speedText")
        .setText(MyUtil::Han2Zen(Balance::breadSpeedValues.at(kind)));
  }
}

void breadsDetailView::setLevelText(int index) {
  child(numbered("detailIcon", index))
      .child<TextField>("levelText")
      .setText(levelLabel(main_->so.data.breadLevels.at(index)));
}

}  // namespace tolvane
