/*
 * Fills the picture book with one entry for each stage and turns its pages. All entries lie side
 * by side in `rescureBread`, and a turn slides that whole container by the width of a page. While
 * `pageMoveTween` plays, taps on entries, new drags and further turns are ignored. `_ini` fills
 * the entries and measures the page before any of this can happen.
 */
#include "screens/book/PicturebookView.h"

#include <cmath>

#include "runtime/core/Strings.h"
#include "runtime/display/TextField.h"
#include "screens/Portraits.h"
#include "screens/map/StageSelectScene.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

constexpr int entriesPerPage = 6;
constexpr double rescuedScale = 0.7;
constexpr ShadowScales shadowScales{.usual = 0.3, .lastBoss = 0.175};
constexpr double dragToTurn = 80;
constexpr auto turnTime = 200ms;

std::shared_ptr<Container> makeLockedPicture(Stage& stage, int number) {
  auto picture = stage.makeContainer();
  picture->addChild(makeBossShadow(stage, number, shadowScales));
  // Added after the shadow, so the question mark lies on top of it.
  picture->addChild(stage.make("Question"));
  return picture;
}

}  // namespace

void PicturebookView::_ini(Main& owner, StageSelectScene& map) {
  main = &owner;
  stageSelectScene = &map;
  for (int number = 0; number < Main::totalStages; ++number) {
    fillEntry(number);
    listeners_ += entryButton(number).onTap([this, number] { onIconButton(number); });
  }
  // Entries 0 and 6 have the same place on neighbouring pages, so the distance between them is
  // that of one page. With entry 0 at 50 and entry 6 at 690 it is 640. There must be more than one
  // page of entries for this.
  pageDistance0 = entryButton(entriesPerPage).x - entryButton(0).x;
  listeners_ += leftPageButton.onTap([this] { movePageLeft(); });
  listeners_ += rightPageButton.onTap([this] { movePageRight(); });
  bindDrag();
  showPageControls();
}

Clip& PicturebookView::entryButton(int number) const {
  return rescureBread.child(numbered("picturebookButton", number));
}

void PicturebookView::fillEntry(int number) {
  const bool rescued = main->so.data.releaseStages.at(number);
  const std::shared_ptr<Container> picture = rescued
                                                 ? makeRescuedBread(stage(), number, rescuedScale)
                                                 : makeLockedPicture(stage(), number);
  Clip& button = entryButton(number);
  // The rescued state is read when the entry is filled, so a stage won later shows its bread only
  // after another fill.
  replacePicture(button.child("picturebookIcon"), *picture);
  button.child<TextField>("nameText")
      .setText(rescued ? main->picturebookArray.at(number) : "？？？");
}

void PicturebookView::onIconButton(int number) {
  if (pageMoveTween.isPlaying()) return;
  if (main->so.data.releaseStages.at(number)) {
    stageSelectScene->showBreadDetailView(number);
  } else {
    main->soundMaster.playSE("boo");
  }
}

void PicturebookView::bindDrag() {
  listeners_ += on(Touch::Down, [this](const TouchEvent& touch) {
    // A touch that begins during a slide notes no start, so moving that finger does nothing.
    if (!pageMoveTween.isPlaying()) touchPositionX = touch.point.x;
  });
  listeners_ += on(Touch::Move, [this](const TouchEvent& touch) {
    if (!touchPositionX) return;
    const double dragged = touch.point.x - *touchPositionX;
    // A drag of exactly 80 does not turn yet; it has to go beyond.
    if (std::abs(dragged) <= dragToTurn) return;
    // Forgotten before the turn, so one drag turns one page at most, however far it goes on.
    touchPositionX.reset();
    if (dragged > 0) {
      movePageLeft();
    } else {
      movePageRight();
    }
  });
  // Entering or leaving the view also ends a drag, so it has to stay inside from the press until
  // it turns the page.
  for (const Touch ending : {Touch::Up, Touch::RollOut, Touch::RollOver}) {
    listeners_ += on(ending, [this](auto&) { touchPositionX.reset(); });
  }
}

void PicturebookView::turnPage(int step) {
  const int page = currentPage + step;
  // A turn during a slide would start its relative move from halfway and leave the pages out of
  // line for good.
  if (pageMoveTween.isPlaying() || page < 0 || page >= Max_Page) return;
  // Changes at once and not after the slide, so the arrows and the count already show the new page
  // while it comes in.
  currentPage = page;
  // The container moves against the step: with pages 640 apart, a step of 1 moves it by -640 and
  // brings in the page on the right.
  pageMoveTween = animate(to(rescureBread).byX(-step * pageDistance0).in(turnTime));
  showPageControls();
  main->soundMaster.playSE("movePageSound");
}

void PicturebookView::showPageControls() {
  // Pages count from 0 here and from 1 on the label: the first of three hides the left arrow and
  // is shown as 1 of 3.
  leftPageButton.visible = currentPage > 0;
  rightPageButton.visible = currentPage < Max_Page - 1;
  child<TextField>("pageCount.pageCountText").setText(MyUtil::outOf(currentPage + 1, Max_Page));
}

}  // namespace tolvane
