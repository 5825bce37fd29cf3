/*
 * Takes the battle from the field to the boss in two stretches. transitionBossAria freezes the
 * swarm and fades to black, the arena is swapped in unseen, and the talk opens once the picture is
 * back. showCautionAnimation then plays the warning, and the fight is switched on when that ends.
 */
#include "battle/ArenaTransition.h"

#include "battle/FieldScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr Point gatheringPoint{320, 700};
constexpr Point cautionPlace{-100, -25};

}  // namespace

ArenaTransition::ArenaTransition(FieldScene& owner) : BattlePart(owner) {
  bossCaution.stop();
}

void ArenaTransition::transitionBossAria() {
  // begun_ is never cleared here, so a second call does nothing, even after cancel has stopped the
  // fade.
  if (begun_ || scene.outcome.hasEnded()) return;
  begun_ = true;
  main.setMainSound(Music::None);
  scene.isNoDamage = true;
  scene.canMoveBread = scene.canMoveCamera = false;
  scene.outcome.firstBreadCount = static_cast<int>(scene.swarm.breads.size());
  scene.bossFight.showSavedHP();

  scene.dimmer.show(Dimmer::clear);
  Clip& black = scene.dimmer.fieldOverlay;
  // transitionBefore runs at full black, one second in, so the swap is not seen. The talk waits
  // for another second.
  fade_ = animate(sequence(to(black).alpha(1).in(1s), call([this] { transitionBefore(); }),
                           to(black).alpha(0).in(1s))
                      .then([this] { transitionAfter(); }));
}

void ArenaTransition::transitionBefore() {
  scene.enemies.removeAllEnemy();
  scene.pickups.removeAllItems();
  // An enemy that the swarm was rushing at stays behind.
  scene.swarm.rockonEnemy = nullptr;
  for (const auto& bread : scene.swarm.breads) bread->removeBarrierEffect();
  scene.steering.leadTo(gatheringPoint);
  // The swarm may move again while the screen is black, and so heads for its gathering point as
  // the picture returns.
  scene.canMoveBread = true;

  scene.showArena();
  scene.swarm.setBreadPositionOnStage();
  scene.frontImportantObject();
  scene.hud.showBossHeader();
}

void ArenaTransition::transitionAfter() {
  scene.talkBox.showBossBeforeTalk();
}

void ArenaTransition::showCautionAnimation() {
  scene.isNoDamage = true;
  scene.canMoveBread = false;
  scene.questions.stageSelectButton.visible = false;
  scene.dimmer.resetFieldOverLay();
  playSE("siren");
  bossCaution.moveTo(cautionPlace);
  playOnTop(bossCaution);
  scene.hud.showDamageEffect();
  main.setMainSound(Music::BossBattle);
  // Movement, damage and isBossBattle all wait for these 3.5 seconds, which keeps the fight from
  // starting under the warning.
  after(3500ms, [this] { finishCautionAnimation(); });
}

void ArenaTransition::finishCautionAnimation() {
  bossCaution.moveTo(parked_);
  bossCaution.gotoAndStop(1);
  scene.hud.closeDamageEffect();
  scene.questions.stageSelectButton.visible = true;
  scene.canMoveBread = true;
  scene.isNoDamage = false;
  scene.isBossBattle = true;
}

}  // namespace tolvane
