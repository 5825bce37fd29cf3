/*
 * Runs the bakery screen by tying its pages, oven, panels, alerts and tutorial to one frame tick
 * and one set of listeners. onStart hands the scene to the pages, lets the units record their
 * positions and listeners, fills the labels from the save and greets the player. Units change the
 * save first and then call the setters here, which read it afresh. Stacking and dimming are shared
 * state: the dimmer counts as shown when its x is the stage centre, and frontImportantObject
 * rebuilds the order around it.
 */
#include "bakery/IncreaseScene.h"

#include <algorithm>

#include "bakery/HarvestScene.h"
#include "bakery/PowerUpScene.h"
#include "bakery/breadsDetailView.h"
#include "screens/OptionView.h"
#include "services/Ad.h"
#include "services/Appjisha.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Arranging.h"
#include "shell/ui/Wording.h"

namespace tolvane {
namespace {

constexpr double overlayParkedX = -600;
/// Any flour at all fills this much of the gauge, so that it can be seen.
constexpr double leastFlourShare = 0.07;

}  // namespace

// The pages are bound here because the header only declares their types.
IncreaseScene::IncreaseScene(Main& owner)
    : Scene(owner, "IncreaseScene"),
      harvestScene(child<HarvestScene>("harvestScene")),
      powerUpScene(child<PowerUpScene>("powerUpScene")),
      breadDetailView(child<breadsDetailView>("breadDetailView")),
      optionView(child<OptionView>("optionView")) {
  powerUpScene.visible = false;
}

void IncreaseScene::onStart() {
  optionView._ini(main);
  breadDetailView._ini(main);
  harvestScene._ini(main, *this);
  powerUpScene._ini(main, *this);
  // Has to come before the units start: Pages records the resting heights of the oven and the
  // gauge, and Oven works out from the oven's height where its figures leave.
  for (Clip* low :
       {&production, &footer, &flourMater, &myAppButton, &settingButton, &publishButton}) {
    low->y += main.tallScreenShift();
  }

  pages.start(listeners);
  oven_.start(listeners);
  panels_.start(listeners);
  alerts.start(listeners);
  listeners += publishButton.onTap([this] { depart(); });
  listeners += myAppButton.onTap([this] { openAppWall(); });
  // Comes after each _ini above, since a frame already uses the pointers that they set.
  listeners += stage().tick.listen([this] { enterFrame(); });

  publishButton.child("badge").visible = false;
  // Stays until the kitchen is entered, which is where the waiting releases are revealed.
  processButton.child("badge").visible = !main.so.data.releaseAnimation.empty();
  setFlourMater();
  setAllLabel();
  setMoneyText();
  frontImportantObject();

  main.ad_fotter->_start();
  main.setMainSound(Music::Increase);
  greet();
}

void IncreaseScene::onRemove() {
  optionView._remove();
  harvestScene._remove();
  main.ad_fotter->_stop();
  powerUpScene._remove();
}

void IncreaseScene::enterFrame() {
  powerUpScene.enterFrame();
  harvestScene.enterFrame();
  oven_.enterFrame();
}

// An empty queue leads to the new bread alert, a queue that begins with 0 to the harvest card, and
// one that begins with, say, 3 to the new stage alert. The empty case is tested first because
// front needs an element.
void IncreaseScene::greet() {
  const SaveData& save = main.so.data;
  if (save.releaseStageAnimation.empty()) {
    alerts.setNewBreadAlertView();
  } else if (save.releaseStageAnimation.front() == 0) {
    showTutorialView(TutorialStep::Harvest);
  } else {
    alerts.setNewStageAlertView();
  }
  if (!save.tutorial) tutorial_.resume();
}

void IncreaseScene::depart() {
  if (pages.moving()) return;
  // Leaving for the map is what ends the tutorial, and it is saved before the scene changes.
  if (!main.so.data.tutorial) {
    main.so.data.tutorial = true;
    main.so.flush();
  }
  main.toStageSelect();
  main.soundMaster.playSE("buttonSound");
}

void IncreaseScene::openAppWall() {
  main.soundMaster.playSE("buttonSound");
  main.call_appJisha_start();
  main.ad_appJisha->_start();
}

void IncreaseScene::dim(double darkness) {
  setOverlay();
  overlay.alpha = darkness;
  overlay.raise();
}

// Only moves the dimmer in and leaves its darkness alone; dim sets both.
void IncreaseScene::setOverlay() {
  overlay.x = stageCentre.x;
}

void IncreaseScene::resetOverlay() {
  overlay.x = overlayParkedX;
  overlay.alpha = 0;
}

// What is raised later lies higher, so the order of the names is the stacking order from bottom to
// top. Anything raised on its own elsewhere loses its place when this runs.
void IncreaseScene::frontImportantObject() {
  // The x is compared exactly, which works because setOverlay assigns this very value. A detail
  // view at the centre goes above the dimmer and stays usable.
  const auto raiseDimmer = [this] {
    if (overlay.x == stageCentre.x) overlay.raise();
    if (breadDetailView.x == stageCentre.x) breadDetailView.raise();
  };
  const bool taught = main.so.data.tutorial;

  raiseInTurn(footer, header, settingButton, harvestButton, productButton, processButton,
              publishButton, selectedButtonMark);
  if (taught) {
    raiseInTurn(doubleArrow0, doubleArrow1, production, breadAria, flourMater, breadDetailView,
                harvestScene, myAppButton, powerUpScene);
    raiseDimmer();
  } else {
    // What the tutorial works with stays lit.
    raiseInTurn(harvestScene, myAppButton, doubleArrow0, doubleArrow1, flourMater, breadDetailView);
    raiseDimmer();
    raiseInTurn(production, breadAria, normalBreadCountLabel, powerUpScene);
  }
  // These lie above the dimmer in both cases.
  raiseInTurn(optionView, newStageAlertView, newBreadAlertView, tutorialView);
  if (!taught) induction.raise();
}

// The oven page and the field each have a gauge, and both are written together so that neither
// goes stale on a page change.
std::array<Clip*, 2> IncreaseScene::flourGauges() const {
  return {&flourMater, &harvestScene.harvestCollect.child("flourMater")};
}

void IncreaseScene::setFlourMater() {
  const double flour = main.so.data.flour;
  // A hundredth of the maximum is shown as 0.07 and a half as 0.5, while 0 stays empty. The flour
  // is held as a double so that the division keeps its fraction.
  const double share = flour == 0 ? 0 : std::max(flour / Balance::MAX_Flour, leastFlourShare);
  for (Clip* gauge : flourGauges()) fillGauge(gauge->child("mator.mask"), share);
}

void IncreaseScene::setAllLabel() {
  setNormalBreadCountLabel();
  setTotalFlourLabel();
}

void IncreaseScene::setTotalFlourLabel() {
  for (Clip* gauge : flourGauges()) {
    gauge->child<TextField>("flourLabel").setText(gramsText(main.so.data.flour));
  }
}

void IncreaseScene::setNormalBreadCountLabel() {
  // Index 0 is the kind that the oven bakes.
  normalBreadCountLabel.child<TextField>("normalBreadCountText")
      .setText(MyUtil::Han2Zen(main.getAllBreadCount(0)) + " 個");
}

void IncreaseScene::setMoneyText() {
  child<TextField>("moneyView.moneyText").setText(yenText(main.so.data.money));
}

void IncreaseScene::setDetailStates() {
  breadDetailView.showReleaseBread();
}

}  // namespace tolvane
