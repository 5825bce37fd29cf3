/*
 * Drives an enemy by the status that the contact test gives it: it walks to the first unit of the
 * swarm, presses down on units that touch it, or goes home and patrols. Damage comes in through
 * `changeHP`, which also keeps the gauge up to date. A kill plays `killedAnimation`, after which
 * the enemy is handed to the scene's `enemies` to be added again.
 */
#include "battle/Enemy.h"

#include <algorithm>

#include "battle/FieldScene.h"
#include "runtime/Stage.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

constexpr double moveSpeed = 2;
constexpr double patrolSide = 100;
/// More units than this on its body slow it down no further.
constexpr int weakLimit = 20;

}  // namespace

void Enemy::_ini(Main& owner, FieldScene& scene, std::string_view imageName) {
  main = &owner;
  fieldScene = &scene;
  // The shared pointer keeps the effect alive while it is off the display between two hits.
  if (auto* effect = dynamic_cast<Clip*>(find("damageEffect"))) damageEffect = share(*effect);
  defaultPoint = position();
  setCharactorImage(imageName);
}

void Enemy::setCharactorImage(std::string_view imageName) {
  swapInCentred(*body, *stage().makeBitmap(imageName));
}

void Enemy::setDefalutPoint(Point point) {
  moveTo(point);
  defaultPoint = point;
}

void Enemy::resetStatus() {
  // A lap round the old home would drag it back across the field.
  moveSqureTween.stop();
  // Adding the full MAX_HP reaches the maximum from any HP, thanks to the clamp, and refills the
  // gauge as well.
  changeHP(MAX_HP);
  attackInterbalCount = 0;
}

void Enemy::enterFrame() {
  switch (enemyStatus) {
    case EnemyStatus::Notice:
      if (const auto& breads = fieldScene->swarm.breads; !breads.empty()) {
        moveBread(breads.front()->position());
      }
      break;
    case EnemyStatus::Attack:
      countTowardPress();
      break;
    case EnemyStatus::Wait:
      moveBread(defaultPoint);
      // An exact comparison works here, because `stepToward` sets a coordinate to the goal itself
      // once it is within a step.
      if (position() == defaultPoint) moveSqure();
      break;
  }
  // Frame 1 is the effect's resting state: a hit starts it at frame 2, so being back at 1 means
  // that it has played through.
  if (damageEffect && damageEffect->currentFrame() == 1) damageEffect->removeFromParent();
}

void Enemy::moveBread(Point goal) {
  if (backDefaultPosition) stepToward(*this, goal, moveSpeed);
}

void Enemy::moveSqure() {
  if (!backDefaultPosition || moveSqureTween.isPlaying()) return;
  moveSqureTween =
      animate(sequence(to(*this).x(defaultPoint.x + patrolSide).in(1s),
                       to(*this).y(defaultPoint.y + patrolSide).in(1s),
                       to(*this).x(defaultPoint.x).in(1s), to(*this).y(defaultPoint.y).in(1s)));
}

void Enemy::countTowardPress() {
  // With an interval of 24 and 30 units on it, the limit is 24 + 20 = 44, so the count climbs to
  // 45 before the press.
  if (attackInterbalCount > attackInterbal + std::min(unitsOnBody, weakLimit)) {
    attackInterbalCount = 0;
    attackAnimation();
  } else {
    ++attackInterbalCount;
  }
}

void Enemy::pressAction() {
  // Both heights are worked out from `y` as it is now, so the press ends where it began. The bite
  // follows the landing, 400 ms after the start.
  animate(sequence(to(*this).y(y - 30).scale(1.2).in(300ms).ease(cubicOut),
                   to(*this).y(y).scale(1).in(100ms))
              .then([this] { fieldScene->combat.damageBreads(*this); }));
}

bool Enemy::changeHP(int value) {
  if (value < 0) startDamageEffect();
  // Judged before the clamp, which would hide the difference: at 10 HP, a blow of 10 leaves it
  // standing at 0, and one of 11 kills it.
  const bool killed = currentHP + value < 0;
  currentHP = std::clamp(currentHP + value, 0, MAX_HP);
  if (hpMaterMask) fillGauge(*hpMaterMask, static_cast<double>(currentHP) / MAX_HP);
  return killed;
}

void Enemy::startDamageEffect() {
  // An effect that is still playing is left to finish, so quick blows don't restart it or the
  // shake.
  if (!damageEffect || damageEffect->currentFrame() != 1) return;
  addChild(damageEffect).gotoAndPlay(2);
  animate(sequence(to(*body).x(10).from(0).in(50ms), to(*body).x(0).in(100ms)));
}

void Enemy::killedAnimation() {
  animate(parallel(to(*body).alpha(0).in(1s), to(*body).rotation(720).from(0).in(1s),
                   sequence(to(*body).y(body->y - 200).in(500ms).ease(cubicOut),
                            to(*body).y(body->y).in(500ms).ease(cubicIn)))
              .then([this] { onCompleteKilledAnimation(); }));
}

void Enemy::onCompleteKilledAnimation() {
  fieldScene->enemies.startAddEnemy(*this);
}

}  // namespace tolvane
