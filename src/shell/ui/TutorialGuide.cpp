/*
 * Places a tutorial card and its pointer on a screen; the two are moved separately, and hide sends
 * both to parkedY.
 */
#include "shell/ui/TutorialGuide.h"

#include "runtime/display/TextField.h"

namespace tolvane {

TutorialGuide::TutorialGuide(const Clip& screen)
    : view(screen.child("tutorialView")),
      closeButton(view.child("closeButton")),
      pointer(screen.child("induction")) {
  view.visible = false;
}

void TutorialGuide::show(std::string_view html, double y) {
  view.visible = true;
  view.y = y;
  view.child<TextField>("tutorialText").setHtml(html);
}

void TutorialGuide::showWithoutButton(std::string_view html, double y) {
  show(html, y);
  closeButton.visible = false;
  view.child<DisplayObject>("underLine").visible = false;
}

void TutorialGuide::hide() {
  view.visible = false;
  view.y = pointer.y = parkedY;
}

void TutorialGuide::pointAt(const DisplayObject& control, Point offset, double rotation) {
  // For a control at (100, 40) that is 80 wide and 20 high, an offset of {0.5, 1} puts the pointer
  // at (140, 60).
  pointer.moveTo(control.x + control.width() * offset.x, control.y + control.height() * offset.y);
  pointer.rotation = rotation;
}

}  // namespace tolvane
