/*
 * Works one screen's tutorial card and its pointer, both looked up once from that screen. Showing
 * a step leaves the pointer where it was, so it has to be aimed or parked separately.
 */
#include "bakery/TutorialGuide.h"

#include "runtime/display/TextField.h"
#include "shell/TextTables.h"

namespace tolvane {

TutorialGuide::TutorialGuide(const Clip& screen)
    : view(screen.child("tutorialView")),
      closeButton(view.child("closeButton")),
      pointer(screen.child("induction")) {
  view.visible = false;
}

void TutorialGuide::show(const TextTables& texts, TutorialStep step, double y) {
  view.visible = true;
  view.y = y;
  closeButton.visible = false;
  view.child<DisplayObject>("underLine").visible = false;
  view.child<TextField>("tutorialText")
      .setHtml(texts.tutorialTextArray.at(static_cast<std::size_t>(step)));
}

void TutorialGuide::hide() {
  view.visible = false;
  view.y = pointer.y = parkedY;
}

void TutorialGuide::pointAt(const DisplayObject& control, Point offset, double rotation) {
  // With an offset of 0.5, -0.5, a control at 100, 200 that measures 80 by 60 puts the pointer at
  // 140, 170.
  pointer.moveTo(control.x + control.width() * offset.x, control.y + control.height() * offset.y);
  pointer.rotation = rotation;
}

}  // namespace tolvane
