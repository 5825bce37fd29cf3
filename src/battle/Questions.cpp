/*
 * Puts up and takes down the two questions of a battle, along with the buttons that raise and
 * answer them. showPopupView records the question in asked_, dims the field, stops the units and
 * pauses the boss fight's weapons. An answer runs through putAway, which clears asked_ at once but
 * lets the weapons go on only when the slide is over. The question about leaving also halts the
 * frames, so both of its answers have to start them again.
 */
#include "battle/Questions.h"

#include "battle/FieldScene.h"

namespace tolvane {
namespace {

constexpr double parkedY = 1290;
/// A pop-up leaps up to here before it falls away.
constexpr double leapY = 315;
constexpr auto slideTime = 300ms;

}  // namespace

void Questions::start(Listeners& listeners) {
  // A pop-up that is sliding away has been answered already.
  const auto onTap = [&](Clip& button, void (Questions::*handler)()) {
    listeners += button.onTap([this, &button, handler] {
      // The stage select button is exempt, since it asks a question instead of answering one.
      if (&button != &stageSelectButton && !(asked_ && button.isWithin(*asked_))) return;
      playSE("buttonSound");
      (this->*handler)();
    });
  };
  onTap(popupView0.child("goBossButton"), &Questions::onGoBossButton);
  onTap(popupView0.child("continueButton"), &Questions::onContinueButton);
  onTap(popupView1.child("OKButton"), &Questions::onOKButton);
  onTap(popupView1.child("cancelButton"), &Questions::onCancelBossButton);
  onTap(stageSelectButton, &Questions::onStageSelectButton);
  listeners += gotoBossButton.onTap([this] { onBossButton(); });
}

void Questions::onBossButton() {
  scene.arena.transitionBossAria();
  playSE("buttonSound");
}

void Questions::allowLeaving(bool allowed) {
  stageSelectButton.touchable = allowed ? Touchable::AsWhole : Touchable::No;
}

void Questions::setGotoBossButton() {
  Clip& enemyCount = child("enemyCount");
  enemyCount.visible = false;
  gotoBossButton.visible = true;
  gotoBossButton.moveTo(enemyCount.position());
}

void Questions::askToGoBoss() {
  showPopupView(popupView0);
  slideOf(popupView0) = animate(to(popupView0).y(stageCentre.y).from(parkedY).in(slideTime));
}

void Questions::onGoBossButton() {
  scene.arena.transitionBossAria();
  // putAway alone does not touch the dimmer, canMoveBread or isNoDamage; closePopupview is what
  // resets them after the other answers.
  putAway();
}

void Questions::onContinueButton() {
  closePopupview();
  scene.canMoveCamera = true;
  setGotoBossButton();
}

void Questions::onStageSelectButton() {
  showPopupView(popupView1);
  popupView1.y = stageCentre.y;
  scene.isNoDamage = true;
  scene.stopFPS();
}

void Questions::onOKButton() {
  scene.startFPS();
  closePopupview();
}

void Questions::onCancelBossButton() {
  onOKButton();
  scene.outcome.showResultView();
}

void Questions::showPopupView(Clip& popup) {
  asked_ = &popup;
  // It may still be on its way out from the last time, and would halt the game out of sight.
  slideOf(popup).stop();
  scene.dimmer.show(Dimmer::light);
  popup.raise();
  scene.canMoveBread = false;
  scene.bossFight.pauseWeapons();
}

void Questions::closePopupview() {
  putAway();
  scene.dimmer.resetFieldOverLay();
  scene.canMoveBread = true;
  scene.isNoDamage = false;
}

void Questions::putAway() {
  Clip* popup = std::exchange(asked_, nullptr);
  if (!popup) return;
  slideOf(*popup).stop();
  slideOf(*popup) = animate(
      to(*popup).y(parkedY).from(leapY).in(slideTime).then([this] { finishClosePopupView(); }));
}

void Questions::finishClosePopupView() {
  // A new question may have come up during the 300 ms of the slide, and its own pause must then
  // hold.
  if (!asked_) scene.bossFight.resumeWeapons();
}

}  // namespace tolvane
