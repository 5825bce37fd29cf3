/*
 * Shows two alerts in turn over the bakery, a new stage and then a new bread. Closing the first
 * asks for the second, and closing that turns to the process page. They share one tween and one
 * way of opening and closing, which holds back page swipes and dims the scene meanwhile.
 */
#include "bakery/Alerts.h"

#include <utility>

#include "bakery/Dimming.h"
#include "bakery/IncreaseScene.h"
#include "runtime/core/Strings.h"
#include "runtime/display/TextField.h"
#include "screens/Portraits.h"
#include "shell/Main.h"
#include "shell/ui/Slide.h"

namespace tolvane {
namespace {

constexpr Slide alertSlide{.hiddenY = 1272.95, .shownY = stageCentre.y};

}  // namespace

Alerts::Alerts(IncreaseScene& scene) : scene_(scene) {
  scene.newStageAlertView.visible = false;
  scene.newBreadAlertView.visible = false;
}

// The handlers keep `this`, so the listeners must not outlive this object.
void Alerts::start(Listeners& listeners) {
  const auto onNewStageAlertViewCloseButton = [this] { startCloseNewStagealertView(); };
  const auto onNewBreadAlertViewCloseButton = [this] { startCloseNewBreadAlertView(); };
  listeners += scene_.newStageAlertView.child("closeButton").onTap(onNewStageAlertViewCloseButton);
  listeners += scene_.newBreadAlertView.child("closeButton").onTap(onNewBreadAlertViewCloseButton);
}

void Alerts::startCloseNewStagealertView() {
  scene_.publishButton.child("badge").visible = true;
  close(scene_.newStageAlertView, [this] { finishCloseNewStageAlertView(); });
}

void Alerts::startCloseNewBreadAlertView() {
  close(scene_.newBreadAlertView, [this] { finishCloseNewBreadAlertView(); });
}

void Alerts::finishCloseNewBreadAlertView() {
  scene_.pages.gotoProcessPage();
}

void Alerts::setNewStageAlertView() {
  std::vector<int>& cleared = scene_.main.so.data.releaseStageAnimation;
  // With no stage waiting the chain does not begin, so no bread is announced from here either.
  if (cleared.empty()) return;
  // Clearing stage 3 opens stage 4, which gives "StageIcon4" and the name at index 4. `cleared`
  // refers to the save data itself, so erasing the entry keeps the stage from being announced
  // again.
  const int opened = cleared.front() + 1;
  cleared.erase(cleared.begin());

  Clip& alert = scene_.newStageAlertView;
  replacePicture(alert.child("stageIcon"), *alert.stage().make(numbered("StageIcon", opened)));
  alert.child<TextField>("stageNameText").setText(scene_.main.bossNameTextArray.at(opened));
  startShowNewStageAlertView();
}

void Alerts::setNewBreadAlertView() {
  const std::vector<int>& unlocked = scene_.main.so.data.releaseAnimation;
  if (unlocked.empty()) return;
  // Kinds count from 0 and frames from 1. The entry is only read here and stays in the queue.
  scene_.newBreadAlertView.child("breadNameList").gotoAndStop(unlocked.front() + 1);
  startShowNewbreadAlertview();
}

void Alerts::startShowNewStageAlertView() {
  open(scene_.newStageAlertView);
}

void Alerts::startShowNewbreadAlertview() {
  open(scene_.newBreadAlertView);
}

void Alerts::open(Clip& alert) {
  alert.visible = true;
  scene_.canMovePage = false;
  scene_.dim(dimUnderAlert);
  alert.raise();
  slide_ = alert.animate(alertSlide.up(alert));
  scene_.main.soundMaster.playSE("newStageSound");
}

void Alerts::close(Clip& alert, std::function<void()> next) {
  // Keeps a second tap during the slide from closing the alert twice.
  alert.touchable = Touchable::No;
  scene_.main.soundMaster.playSE("cancelSound");
  // The alert may be closed while it is still sliding in, and the two slides would compete for its
  // position.
  slide_.stop();
  slide_ = alert.animate(alertSlide.down(alert).then([this, &alert, next = std::move(next)] {
    alert.visible = false;
    // Not before, or a swipe begun on the dimmer would go on beneath the next alert.
    scene_.canMovePage = true;
    // Has to come before `next`, which may open the other alert and dim the scene anew.
    scene_.resetOverlay();
    // The scene may have ended during the slide, and then there is no page to turn to.
    if (scene_.isRunning()) next();
  }));
}

}  // namespace tolvane
