/*
 * Shows one entry of the book and opens its talks on top. A tap on a talk button notes the talk
 * and plays the opening of `talkView`; when that reaches its open frame, the stage and the talk go
 * to the talk section. `_ini` must come before `setDetailView`, which picks the stage that the
 * talks belong to.
 */
#include "screens/book/BreadDetailView.h"

#include "runtime/core/Strings.h"
#include "runtime/display/TextField.h"
#include "screens/Portraits.h"
#include "screens/book/ProfileTalkSection.h"
#include "screens/map/StageSelectScene.h"
#include "shell/Main.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

constexpr int talkViewOpenFrame = 10;
constexpr double overlayParkedX = -1000;

}  // namespace

BreadDetailView::BreadDetailView(Stage& stage, const Symbol& symbol)
    : Clip(stage, symbol), talkSection(talkView.child<ProfileTalkSection>("talkSection")) {
  hideTalkView();
  // Not one of `listeners_`, so `_remove` leaves it in place.
  talkView.onFrame(talkViewOpenFrame, [this] { finishOpenTalkView(); });
}

void BreadDetailView::_ini(Main& owner, StageSelectScene& stageSelectScene) {
  main = &owner;
  talkSection._ini(owner, *this);
  for (int talk = 0; talk < ProfileTalkSection::talksPerStage; ++talk) {
    Clip& button = child(numbered("talkButton", talk));
    listeners_ += button.onTap([this, talk] { startOpenTalkView(talk); });
  }
  // Holds the scene by reference, so the scene must last until `_remove` clears the listeners.
  listeners_ += child("closeButton").onTap([this, &stageSelectScene] {
    stageSelectScene.closeBreadDetailView();
    main->soundMaster.playSE("cancelSound");
  });
  listeners_ += talkView.child("closeButton").onTap([this] { talkSection.finishTalk(); });
}

void BreadDetailView::_remove() {
  talkSection._remove();
  listeners_.clear();
}

void BreadDetailView::setDetailView(int stageIndex) {
  // A talk may have been opened while the last entry was sliding away.
  hideTalkView();
  number = stageIndex;
  // Works for entry after entry because the new picture takes over the name `bread`, by which the
  // next call finds it.
  replacePicture(child("detailIcon.bread"), *makeRescuedBread(stage(), number));
  child<TextField>("detailTextSection.nameText").setText(main->picturebookArray.at(number));
  child<TextField>("detailTextSection.bodyText").setText(main->breadDetailTextArray.at(number));
}

void BreadDetailView::startOpenTalkView(int talkNumber) {
  // Kept in a member because the talk begins only some frames later, in `finishOpenTalkView`.
  onButtonNumber = talkNumber;
  talkView.visible = true;
  talkView.gotoAndPlay(1);
  overlay.x = 0;
  // The overlay is raised first, so that it covers the entry but lies beneath the talk.
  raiseInTurn(overlay, talkView);
}

void BreadDetailView::finishOpenTalkView() {
  talkSection.showProfielTalkSection(number, onButtonNumber);
}

void BreadDetailView::closeTalkView() {
  hideTalkView();
  main->soundMaster.playSE("cancelSound");
}

void BreadDetailView::hideTalkView() {
  // Without the stop, a view hidden during its opening would play on to the open frame and start a
  // talk unseen.
  talkView.stop();
  talkView.visible = false;
  overlay.x = overlayParkedX;
}

}  // namespace tolvane
