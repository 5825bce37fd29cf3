/*
 * Paces the boss and carries its battle through to the end. `start` has to come first, since it
 * sets `boss_`, which nearly everything else here uses. The count toward an action then leads to a
 * weapon drop and a glide or a warp, and a weapon that lands hands its marker to `Combat` for the
 * damage. `onBossBeaten` empties `bosses`, which turns off further actions and weapon damage,
 * while `boss_` stays in use for the collapse and the win animation.
 */
#include "battle/BossFight.h"

#include "battle/FieldScene.h"
#include "runtime/core/Random.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

constexpr Rect roamingArea{70, 80, 500, 650};
/// In units a second.
constexpr double glideSpeed = 90;
/// How far from the boss its weapon may fall.
constexpr Point weaponSpread{100, 125};
constexpr double weaponScale = 0.6;
constexpr double weaponStartY = -200;
constexpr int collapseEndFrame = 51;

}  // namespace

BossFight::BossFight(FieldScene& owner) : BattlePart(owner) {
  bossCollapse->stop();
  bossCollapse->onFrame(collapseEndFrame, [this] { finishBossCollapseAnimation(); });
}

void BossFight::start() {
  boss_ = &scene.bossAria->child<Boss>("boss");
  boss_->_ini(main, scene, numbered("BossImage", scene.stageNumber) + "_0");
  bosses.push_back(boss_);
}

// A change of 0 redraws the gauge without a damage effect, and can't kill, because `_ini` has
// clamped the HP to 0 or more.
void BossFight::showSavedHP() {
  boss_->setBossBody(false);
  boss_->changeHP(0);
}

void BossFight::countTowardAction() {
  // With an interval of 24, the first 24 calls return and the 25th acts and starts the count
  // again.
  if (bossAttackCount++ < boss_->attackInterbal) return;
  bossAttackCount = 0;
  bossAction();
}

void BossFight::bossAction() {
  if (isBeaten()) return;
  if (!scene.swarm.breads.empty() && !scene.isNoDamage) bossAction0();
  // Sets the flag and tests its old value in one go. A boss still on its way gets no second move,
  // though it has dropped its weapon above; `completeMove` clears the flag.
  if (std::exchange(bossIsMoving, true)) return;
  if (scene.definition.bossWarps) {
    bossWarp();
  } else {
    bossMove();
  }
}

void BossFight::bossAction0() {
  Clip& marker = scene.field->addChild(make("AttackEffect0", "weaponMarker"));
  marker.x = boss_->x + random().between(-weaponSpread.x, weaponSpread.x);
  marker.y = boss_->y + random().between(-weaponSpread.y, weaponSpread.y);
  Clip& weapon = scene.field->addChild(make(numbered("Boss", boss_->bossNumber)));
  weapon.moveTo(marker.x - 20, weaponStartY);
  weapon.setScale(weaponScale);
  // On a tall screen the waiting weapon would show above the arena.
  weapon.visible = false;

  // Forgets the falls that are over. A paused fall isn't playing either, but must stay in the
  // list, or `resumeWeapons` could not let it go on.
  std::erase_if(tweenArray,
                [](const Tween& fall) { return !fall.isPlaying() && !fall.isPaused(); });
  // The marker grows for 1 s and waits for 1.5 s, then the weapon falls for 0.5 s, so the swarm
  // has 3 s to get away. The hit is measured on the marker, not on the weapon's picture.
  tweenArray.push_back(
      animate(sequence(to(marker).scale(1).from(0).in(1s).ease(cubicOut), delay(1500ms),
                       call([&weapon] { weapon.visible = true; }),
                       to(weapon).position(marker.position()).in(500ms).ease(cubicIn))
                  .then([this, &marker, &weapon] {
                    attackEffectAfter(marker);
                    onCompleteBossAction0(weapon);
                  })));
  scene.frontImportantObject();
}

void BossFight::damageBreadsFromBoss(const Clip& marker) {
  if (!isBeaten()) scene.combat.damageBreadsFromWeapon(marker);
}

void BossFight::attackEffectAfter(Clip& marker) {
  damageBreadsFromBoss(marker);
  marker.removeFromParent();
  playSE("fallDown0");
}

void BossFight::onCompleteBossAction0(Clip& weapon) {
  quakeEffect();
  const auto weaponAfter = [&weapon] { weapon.removeFromParent(); };
  weapon.after(1s, weaponAfter);
}

void BossFight::quakeEffect() {
  Clip& arena = *scene.field;
  animate(sequence(to(arena).y(10).in(30ms), to(arena).y(0).in(30ms)));
}

void BossFight::pauseWeapons() {
  for (Tween& fall : tweenArray) fall.pause();
}

void BossFight::resumeWeapons() {
  for (Tween& fall : tweenArray) fall.resume();
}

Point BossFight::randomPlace() const {
  return {random().between(roamingArea.left, roamingArea.right()),
          random().between(roamingArea.top, roamingArea.bottom())};
}

void BossFight::bossMove() {
  const Point goal = randomPlace();
  // The time follows from the distance, so the speed is the same on every glide: 180 units take 2
  // s.
  const Duration time = fromSeconds((goal - boss_->position()).length() / glideSpeed);
  bossMoveTween = animate(to(*boss_).position(goal).in(time).then([this] { completeMove(); }));
}

void BossFight::bossWarp() {
  animate(sequence(to(*boss_).alpha(0).in(500ms), to(*boss_).position(randomPlace()),
                   to(*boss_).alpha(1).in(500ms))
              .then([this] { completeWarp(); }));
}

void BossFight::completeMove() {
  scene.swarm.removeRockOnEnemy();
  bossIsMoving = false;
}

void BossFight::onBossBeaten() {
  // This comes first, so that `isBeaten` holds from here on: a weapon still in the air lands
  // without doing damage.
  bosses.clear();
  scene.rewards.getFlour(boss_->flourSize);
  scene.rewards.getMoney(boss_->haveMoney);
  // The boss now moves to its collapse point, and a glide still under way would pull it elsewhere.
  bossMoveTween.stop();
  scene.isNoDamage = true;
  scene.questions.stageSelectButton.visible = false;
  scene.outcome.endBattle();
}

void BossFight::startBossCollapseAnimation() {
  scene.addChild(bossCollapse).moveTo(stageCentre);
  bossCollapse->gotoAndPlay(1);
  boss_->raise();
}

void BossFight::finishBossCollapseAnimation() {
  after(1s, [this] {
    bossCollapse->removeFromParent();
    boss_->onCompleteKilledAnimation();
    scene.outcome.startWinAnimationForBoss();
  });
}

}  // namespace tolvane
