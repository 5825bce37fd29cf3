/*
 * Counts kills toward the stage's goal and shows two displays that wait for a tap, the opening
 * label and the mission-clear one. Both hold play back through the scene's gates and share one
 * overlay that catches the tap; onMissionOverlay() tells them apart by whether missionClear is
 * visible. The count and the met flag live in the save, so progress carries over between battles.
 */
#include "battle/Mission.h"

#include "battle/FieldScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr double parkedOverlayX = -2500;
constexpr double parkedLabelX = 1160;
constexpr double parkedEffectX = 1200;
constexpr double effectX = -18;

}  // namespace

Mission::Mission(FieldScene& owner) : BattlePart(owner) {
  for (Clip* clip : {&missionStart, &missionClear, &clearEffect}) clip->stop();
}

void Mission::start(Listeners& listeners) {
  listeners += missionOverlay.onTap([this] { onMissionOverlay(); });
  isMissionClear = save().missionClear.at(scene.stageNumber);
  // Outcome sets releaseStages when a stage's boss is beaten, so a mission met without that flag
  // means the boss can be offered right away.
  if (isMissionClear && !save().releaseStages.at(scene.stageNumber)) {
    scene.questions.setGotoBossButton();
  }
}

void Mission::showStartLabel() {
  up_ = true;
  scene.canMoveCamera = false;
  scene.isNoDamage = true;
  scene.dimmer.show(Dimmer::light);
  missionStart.child<TextField>("missionLabel")
      .setText(main.missionTextArray.at(isMissionClear ? Main::missionMetLine : scene.stageNumber));
  missionStart.x = stageCentre.x;
  playOnTop(missionStart);
  catchTaps();
  playSE("startMissionSound");
}

void Mission::catchTaps() {
  missionOverlay.x = stageCentre.x;
  missionOverlay.raise();
}

void Mission::onMissionOverlay() {
  if (!canShowBossPopup) return;
  if (missionClear.visible) {
    onRemoveMissionClear();
  } else {
    onRemoveStartlabel();
  }
}

void Mission::onRemoveStartlabel() {
  up_ = false;
  scene.canMoveCamera = true;
  scene.isNoDamage = false;
  scene.dimmer.resetFieldOverLay();
  missionStart.x = parkedLabelX;
  missionStart.visible = false;
  missionOverlay.x = parkedOverlayX;
  scene.frontImportantObject();
  scene.swarm.setBreadStartDelay();
}

void Mission::countKill() {
  const int stageIndex = scene.stageNumber;
  bool& met = save().missionClear.at(stageIndex);
  if (met) return;
  // With a need of 3, the third kill sets the flag in the save; a fourth returns above and is not
  // counted.
  const int kills = ++save().missionPassage.at(stageIndex);
  met = kills >= Balance::missionNeedCount.at(stageIndex);
  if (!met) return;
  // Set 1.5 s before the display appears, so that isUp() covers the wait as well.
  up_ = true;
  scene.questions.allowLeaving(false);
  const auto overMissionNeedCount = [this] { showMissionClear(); };
  after(1500ms, overMissionNeedCount);
}

void Mission::showMissionClear() {
  // The battle can end during the 1.5 s wait.
  if (scene.outcome.hasEnded()) return;
  canShowBossPopup = false;
  scene.isNoDamage = true;
  scene.canMoveBread = scene.canMoveCamera = false;
  playSE("missionClearSound");
  scene.dimmer.show(scene.dimmer.fieldOverlay.alpha);
  playOnTop(missionClear);
  playOnTop(clearEffect);
  clearEffect.x = effectX;
  catchTaps();
  scene.cards.keepOnTop();
  // Until then onMissionOverlay() drops taps, so a press meant for the fight does not close the
  // display.
  after(3s, [this] { canShowBossPopup = true; });
}

void Mission::onRemoveMissionClear() {
  putAway();
  playSE("buttonSound");
  scene.questions.allowLeaving(true);
  // The money was won by the kills just made, so it is explained before the boss is offered.
  scene.cards.showOnceBefore(TutorialCard::Money, [this] { scene.questions.askToGoBoss(); });
}

void Mission::putAway() {
  up_ = false;
  missionClear.gotoAndStop(1);
  clearEffect.gotoAndStop(1);
  clearEffect.visible = false;
  clearEffect.x = parkedEffectX;
  missionOverlay.x = parkedOverlayX;
}

}  // namespace tolvane
