/*
 * Carries a battle from its last moment to the way out. A beaten boss is written to the save
 * before the win animation and the talk that follows; an empty swarm leads through a five-second
 * label to the result. showResultView() opens the panel, its header pops in and counts up, and the
 * close button appears when the header reports that it is done. The gains shown are differences
 * from the values start() took.
 */
#include "battle/Outcome.h"

#include "battle/FieldScene.h"
#include "services/Ad.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr auto announcementTime = 5s;
constexpr Point winPlace{-100, -100};
constexpr Point noBreadPlace{350, 480};
constexpr double headerAboveAdY = 141.5;
constexpr double parkedResultX = 2000;
/// In ticks of the slot's own ten-second timer.
constexpr int adReloadPeriod = 300;

}  // namespace

Outcome::Outcome(FieldScene& owner) : BattlePart(owner) {
  winAnimation.stop();
  noMyBread.stop();
}

void Outcome::start(Listeners& listeners) {
  firstBreadCount = static_cast<int>(scene.swarm.breads.size());
  firstFlour = save().flour;
  firstMoney = save().money;
  resultHeader._ini(main, [this] { finishShowResultView(); });
  const auto onCloseResultButton = [this] { closeResultView(); };
  for (Clip* button : {&closeButton, &resultView.child("nextButton")}) {
    listeners += button->onTap(onCloseResultButton);
  }
  main.ad_450_375->_setOnly(resultView.child<DisplayObject>("ad").bounds(), adReloadPeriod);
}

bool Outcome::hasEnded() const {
  return ended_ || !scene.isRunning();
}

void Outcome::endBattle() {
  if (hasEnded()) return;
  ended_ = true;
  scene.arena.cancel();
  scene.mission.putAway();
  scene.questions.putAway();
  scene.questions.allowLeaving(false);
  scene.cards.putAway();
  // stopFPS() may have set the rate to 0, and the result header is stepped from the scene's frame
  // loop.
  main.setFrameRate(Main::gameFrameRate);
}

void Outcome::startWinAnimationForBoss() {
  // The win is saved first, so it counts even if the scene has been left by now.
  setClearPropaty();
  if (!scene.isRunning()) return;
  showWinAnimation();
  afterIfRunning(announcementTime, [this] { scene.talkBox.showBossAfterTalk(); });
  main.setMainSound(Music::BossClear);
}

void Outcome::showWinAnimation() {
  afterIfRunning(announcementTime, [this] { finishWinAnimation(); });
  scene.dimmer.show(Dimmer::clear);
  winAnimation.moveTo(winPlace);
  winAnimation.child<TextField>("bossName").setText(main.picturebookArray.at(scene.stageNumber));
  playOnTop(winAnimation);
}

void Outcome::finishWinAnimation() {
  scene.dimmer.resetFieldOverLay();
  winAnimation.moveTo(parkedWin_);
  main.setMainSound(Music::BossAfter);
}

void Outcome::setClearPropaty() {
  const int stageIndex = scene.stageNumber;
  if (save().releaseStages.at(stageIndex)) return;
  // The last stage gets no release flag here, so its later wins come through this branch again.
  if (stageIndex == Balance::lastStage) {
    // The last boss is always up for a rematch.
    save().bossHP.at(Balance::lastStage) = Balance::bossMAXHPArray.at(Balance::lastStage);
  } else {
    save().releaseStages.at(stageIndex) = true;
    save().releaseStageAnimation.push_back(stageIndex);
  }
  setReleaseBread();
  main.so.flush();
}

void Outcome::setReleaseBread() {
  const int kind = scene.definition.unlocks;
  if (kind == 0) return;
  save().releaseBreads.at(kind) = true;
  // The flag uses the kind itself and the animation list one less: kind 3 sets releaseBreads 3 and
  // queues 2. Kind 0 has returned above.
  save().releaseAnimation.push_back(kind - 1);
}

void Outcome::noBread() {
  // endBattle() returns quietly on a second call, so without this test the music and the label
  // would still start after another ending.
  if (hasEnded()) return;
  endBattle();
  main.setMainSound(Music::Lose);
  showTransitionLabelAndBackScene();
}

void Outcome::showTransitionLabelAndBackScene() {
  scene.canMoveCamera = false;
  scene.dimmer.show(Dimmer::clear);
  noMyBread.moveTo(noBreadPlace);
  playOnTop(noMyBread);
  afterIfRunning(announcementTime, [this] { showResultView(); });
}

void Outcome::chooseResultHeader() {
  // The order decides: a beaten boss is a win even with no bread left. Otherwise remaining breads
  // mean an escape, and an empty swarm is a loss in the boss battle or a lack of bread before it.
  if (scene.bossFight.isBeaten()) return resultHeader.startWinHeader(scene.bossFight.bossFlour());
  if (!scene.swarm.breads.empty()) return resultHeader.startEscapeHeader();
  if (scene.isBossBattle) return resultHeader.startLoseHeader();
  resultHeader.startNoBreadHeader();
}

void Outcome::showResultView() {
  // Does nothing after noBread(), which has ended the battle already.
  endBattle();
  main.setMainSound(Music::Result);
  scene.isNoDamage = true;
  scene.hud.hideSwarmGauge();

  const bool withAd = main.sinsaCheck();
  resultView.child("ad_600_500").visible = withAd;
  resultHeader.y = withAd ? headerAboveAdY : stageCentre.y;
  scene.dimmer.show(Dimmer::light);
  resultView.moveTo(0, 0);
  resultView.raise();

  chooseResultHeader();
  Clip& onlookers = resultView.child("onlookers");
  onlookers.visible = !withAd;
  onlookers.gotoAndStop(resultHeader.isDefeat() ? 2 : 1);
  after(500us, [this] { showResultHeader(); });
  main.ad_450_375->_start();
}

void Outcome::showResultHeader() {
  resultHeader.visible = true;
  animate(to(resultHeader).scale(1).from(1.3).in(200ms).ease(backOut).then([this] {
    finishShowResultHeader();
  }));
}

void Outcome::finishShowResultHeader() {
  // If the save held 120 flour at the start and holds 150 now, 30 is passed on.
  resultHeader.startCountUp({.flour = save().flour - firstFlour,
                             .money = save().money - firstMoney,
                             .firstBreadCount = firstBreadCount,
                             .currentBreadCount = static_cast<int>(scene.swarm.breads.size())});
}

void Outcome::finishShowResultView() {
  closeButton.visible = true;
}

void Outcome::closeResultView() {
  resultView.x = parkedResultX;
  if (scene.stageNumber == Balance::lastStage && scene.bossFight.isBeaten()) {
    main.toEnding();
  } else {
    toIncrease();
  }
}

void Outcome::toIncrease() {
  main.toIncrease();
  save().myBreads.clear();
  main.so.flush();
}

}  // namespace tolvane
