/*
 * Runs the map and decides which layer is on top. Taps on stages raise the board, its start button
 * raises the picker, and the picker's start button leads through a fade to the field. The
 * settings, the book and its entry page take another path, through showPopupView and
 * closePopupView. All of them rely on dimBehind to put the one overlay just beneath the layer in
 * use, so each close has to park the overlay or hand it to the layer below.
 */
#include "screens/map/StageSelectScene.h"

#include <algorithm>
#include <utility>

#include "runtime/display/TextField.h"
#include "screens/OptionView.h"
#include "screens/book/BreadDetailView.h"
#include "screens/book/PicturebookView.h"
#include "screens/map/Island.h"
#include "screens/map/StageDetail.h"
#include "screens/map/Stock2Scene.h"
#include "services/Ad.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Arranging.h"
#include "shell/ui/Slide.h"

namespace tolvane {
namespace {

constexpr Slide boardSlide{1363.75, 420};
constexpr Slide pickerSlide{1460, 440};
constexpr Slide popupSlide{2000, 480};

constexpr double overlayParkedX = -600;
constexpr double overlayAlpha = 0.3;
constexpr auto departureTime = 2s;

}  // namespace

StageSelectScene::StageSelectScene(Main& owner)
    : Scene(owner, "StageSelectScene"),
      island(child<Island>("island")),
      stageDetail(child<StageDetail>("stageDetail")),
      stockScene(child<Stock2Scene>("stockScene")),
      optionView(child<OptionView>("optionView")),
      picturebookView(child<PicturebookView>("picturebookView")),
      breadDetailView(child<BreadDetailView>("breadDetailView")),
      currentStage(main.so.data.lastSelectedStage) {}

void StageSelectScene::onStart() {
  stockScene._ini(main, *this);
  optionView._ini(main);
  picturebookView._ini(main, *this);
  breadDetailView._ini(main, *this);
  stageDetail._ini(main, *this);
  bindControls();
  // The picker has no tick of its own. It is driven from here, and only after its _ini has built
  // the rows that enterFrame goes through.
  listeners += stage().tick.listen([this] { stockScene.enterFrame(); });

  const SaveData& save = main.so.data;
  island.showProgress(save);
  island.standAt(currentStage);
  showPageButtons();
  // The last stage's flag stays false so that its boss can be fought again, but a player who has
  // seen the ending has cleared it.
  const bool lastStageCleared = save.ed && !save.releaseStages.at(Balance::lastStage);
  child<TextField>("clearStage.clearStageText")
      .setText(
          MyUtil::outOf(std::ranges::count(save.releaseStages, true) + (lastStageCleared ? 1 : 0),
                        Main::totalStages));

  for (Clip* control : {&backButton, &child("footer"), &settingButton}) {
    control->y += main.tallScreenShift();
  }
  main.ad_fotter->_start();
  main.setMainSound(Music::StageSelect);
}

// The pop-ups keep their own listener lists, separate from the scene's, so each has to be told to
// let go of its handlers.
void StageSelectScene::onRemove() {
  stockScene._remove();
  optionView._remove();
  picturebookView._remove();
  breadDetailView._remove();
  stageDetail._remove();
  main.ad_fotter->_stop();
}

void StageSelectScene::bindControls() {
  listeners += backButton.onTap([this] {
    main.soundMaster.playSE("buttonSound");
    main.toIncrease();
  });
  listeners += leftButton.onTap([this] { setCurrentPage(island.currentPage() - 1); });
  listeners += rightButton.onTap([this] { setCurrentPage(island.currentPage() + 1); });
  for (int index = 0; index < Main::totalStages; ++index) {
    listeners += island.tapArea(index).onTap([this, index] { onStage(index); });
  }

  const auto bindPopup = [this](Clip& button, Clip& view) {
    listeners += button.onTap([this, &view] { showPopupView(view); });
    // `view` refers to the child clip itself, so the handlers can go on using it after bindPopup
    // has returned.
    listeners += view.child("closeButton").onTap([this, &view] {
      closePopupView(view);
      main.soundMaster.playSE("cancelSound");
    });
  };
  bindPopup(settingButton, optionView);
  bindPopup(child("picturebookButton"), picturebookView);
}

void StageSelectScene::setCurrentPage(int page) {
  // A refused turn, at either end or during a slide, makes no sound and leaves the buttons alone.
  if (!island.turnTo(page)) return;
  showPageButtons();
  main.soundMaster.playSE("movePageSound");
}

void StageSelectScene::showPageButtons() {
  leftButton.visible = island.currentPage() > 0;
  rightButton.visible = island.currentPage() < Island::lastPage;
}

void StageSelectScene::onStage(int stageIndex) {
  if (island.isLocked(stageIndex)) {
    main.soundMaster.playSE("boo");
    return;
  }
  currentStage = stageIndex;
  // The board reads selectedStage while it fills itself, so the index has to be set first.
  stageDetail.selectedStage = stageIndex;
  stageDetail.setStageBoard();
  boardRaised_ = true;
  dimBehind(stageDetail);
  // The overlay is parked as soon as a board starts to leave, so a stage can be tapped while the
  // old slide still runs. That slide is stopped before the same board is sent up again.
  boundTween0.stop();
  boundTween0 = animate(boardSlide.up(stageDetail));

  island.gotoCurrentStage(stageIndex);
  // The constructor takes its stage from this value, so the next visit opens on the stage tapped
  // last.
  main.so.data.lastSelectedStage = stageIndex;
  main.so.flush();
  main.soundMaster.playSE("buttonSound");
}

void StageSelectScene::closeStageDetail() {
  // Cleared at the start of the slide, not at its end, so that a tap on the departing board's
  // start button no longer opens the picker.
  boardRaised_ = false;
  parkOverlay();
  boundTween0.stop();
  boundTween0 = animate(boardSlide.down(stageDetail));
}

void StageSelectScene::showStockScene() {
  // Over a board that is leaving, the picker would close onto an overlay with nothing on it.
  if (!boardRaised_) return;
  dimBehind(stockScene);
  boundTween1.stop();
  boundTween1 = animate(pickerSlide.up(stockScene));
  // The card comes back on each opening until a party has been started, which is what sets
  // tutorialStock.
  if (!main.so.data.tutorialStock) stockScene.showTutorialView(Stock2Scene::tutorialStep);
}

void StageSelectScene::closeStockScene() {
  boundTween1.stop();
  // The overlay stays behind the picker until it has gone, and only then drops behind the board,
  // which is still up underneath.
  boundTween1 = animate(pickerSlide.down(stockScene).then([this] { dimBehind(stageDetail); }));
}

void StageSelectScene::closeStockLayer() {
  // From now on showProgress leaves the "new" mark off this stage.
  main.so.data.everGoStages.at(currentStage) = true;
  // A picker that was closing would bring the board back above the fade.
  boundTween1.stop();
  // dimBehind has already centred the overlay for the picker. Raised above everything, it serves
  // as the curtain and goes from clear to solid.
  overlay.raise();
  main.soundMaster.playSE("gotoFieldSound");
  main.setMainSound(Music::None);
  animate(to(overlay).alpha(1).from(0).in(departureTime));
  after(departureTime, [this] { toFieldScene(); });
}

void StageSelectScene::toFieldScene() {
  // A long absence may have sent the player to the title during the fade.
  if (isRunning()) main.toField(currentStage);
}

void StageSelectScene::showBreadDetailView(int number) {
  breadDetailView.setDetailView(number);
  showPopupView(breadDetailView);
}

void StageSelectScene::closeBreadDetailView() {
  // If the close is refused, the callback never runs. The island is therefore shut off only when
  // the slide has begun, or nothing would open it again.
  const bool closing = closePopupView(breadDetailView, [this] {
    island.touchable = Touchable::Yes;
    dimBehind(picturebookView);
  });
  // Until the overlay is back, a stage beside the book could raise its board beneath it.
  if (closing) island.touchable = Touchable::No;
}

void StageSelectScene::showPopupView(Clip& view) {
  // One tween serves all three pop-ups, so a slide of any of them holds back the others.
  if (optionMoveTween.isPlaying()) return;
  main.soundMaster.playSE("buttonSound");
  optionMoveTween = animate(popupSlide.up(view));
  dimBehind(view);
}

// The result tells whether the slide began; `whenGone` runs only in that case, once the view is
// down.
bool StageSelectScene::closePopupView(Clip& view, std::function<void()> whenGone) {
  if (optionMoveTween.isPlaying()) return false;
  parkOverlay();
  optionMoveTween = animate(popupSlide.down(view).then(std::move(whenGone)));
  return true;
}

void StageSelectScene::dimBehind(Clip& popup) {
  overlay.x = stageCentre.x;
  overlay.alpha = overlayAlpha;
  // The order matters: the overlay goes above everything else first, then the popup above the
  // overlay.
  raiseInTurn(overlay, popup);
}

void StageSelectScene::parkOverlay() {
  overlay.x = overlayParkedX;
}

}  // namespace tolvane
