/*
 * Settles the damage between the swarm and its enemies. `stepEnemies` tests contact for each enemy
 * before its own frame step, because that step acts on the status the test has set. Contact hurts
 * an enemy only in the frames that `countTowardDamage` picks, and a kill goes on to the rewards or
 * to `BossFight`. Bites and weapons take units out of the swarm, and both pass the lost kinds to
 * `decreaseBreadArray`, which updates the save and reports an empty swarm.
 */
#include "battle/Combat.h"

#include <algorithm>

#include "battle/FieldScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

/// Contact does damage when the count has passed this: in one frame out of 26.
constexpr int damageDelay = 24;
constexpr int attackUpBonus = 5;
constexpr auto knockOutTime = 1500ms;
constexpr std::string_view alertString1 = "すべての敵を倒した！";

/// Units that are lost together fall one after another, all within `span`.
Duration stagger(Duration span, int index) {
  // Index 0 falls at once and index 23 last, at 23/24 of the span. Index 24 starts over with no
  // delay, which keeps any number of units within the span.
  return span / 24 * (index % 24);
}

}  // namespace

void Combat::countTowardDamage() {
  damageDelayCount = damageDelayCount > damageDelay ? 0 : damageDelayCount + 1;
}

void Combat::stepEnemies() {
  const auto& enemys = scene.enemies.enemys;
  std::size_t number = 0;
  // A copy, since a kill takes the enemy off the list.
  for (Enemy* enemy : std::vector(enemys)) {
    checkContactEnemy(*enemy, number);
    enemy->enterFrame();
    // Moves on only if the enemy is still in its place. After a kill at position 1, the next enemy
    // has slid into position 1 and must be tested under that number, since the units' contact
    // flags go by list position.
    if (number < enemys.size() && enemys[number] == enemy) ++number;
  }

  if (!scene.isBossBattle || scene.bossFight.isBeaten()) return;
  Boss& boss = *scene.bossFight.bosses.front();
  checkContactEnemy(boss, 0);
  if (!scene.bossFight.isBeaten()) boss.enterFrame();
}

void Combat::checkContactEnemy(Enemy& enemy, std::size_t number) {
  const Rect body = enemy.body->stageBounds();
  const Rect attention = enemy.attention.stageBounds();
  const std::vector<Rect>& units = scene.swarm.bodies();
  int damage = 0;
  bool noticed = false;
  enemy.unitsOnBody = 0;
  for (std::size_t index = 0; index < units.size(); ++index) {
    // `bodies` must hold one rectangle per unit, in the order of `breads`, as one index serves
    // both.
    Bread& bread = *scene.swarm.breads[index];
    const bool touching = units[index].meets(body);
    bread.attackFlagForEnemyNumbers[number] = touching;
    noticed = noticed || units[index].meets(attention);
    if (!touching) continue;
    ++enemy.unitsOnBody;
    // Two units of power 10, one of them powered up, do 10 + 15 = 25.
    damage += bread.power + (bread.powerUp() ? attackUpBonus : 0);
  }

  enemy.enemyStatus = noticed ? EnemyStatus::Notice : EnemyStatus::Wait;
  if (enemy.unitsOnBody > 0) enemy.enemyStatus = EnemyStatus::Attack;
  if (damageDelayCount > damageDelay && enemy.changeHP(-damage)) killEnemy(enemy);
}

void Combat::killEnemy(Enemy& enemy) {
  enemy.killedAnimation();
  playSE("removeEnemySound");
  scene.swarm.rockonEnemy = nullptr;

  auto& enemys = scene.enemies.enemys;
  // The boss isn't in this list, so nothing erased means that the boss was beaten.
  if (std::erase(enemys, &enemy) == 0) {
    scene.bossFight.onBossBeaten();
    return;
  }
  scene.rewards.startMoveMoneyIcon(enemy.haveMoney);
  if (enemys.empty()) scene.hud.showStageAlert(alertString1);
  scene.mission.countKill();
}

void Combat::damageBreads(const Enemy& biter) {
  auto& breads = scene.swarm.breads;
  std::vector<int> lost;
  // With an `attackValue` of 3 and a barrier on the last unit, the first draw breaks the barrier,
  // the second takes that unit and the third the one before it.
  for (int draw = 0; draw < biter.attackValue && !breads.empty(); ++draw) {
    if (Bread& last = *breads.back(); last.barrier()) {
      last.removeBarrierEffect();
    } else {
      lost.push_back(last.number);
      removeBread(last, stagger(1000ms, draw));
      breads.pop_back();
    }
  }
  decreaseBreadArray(lost);
}

void Combat::damageBreadsFromWeapon(const DisplayObject& weapon) {
  if (scene.isNoDamage) return;
  const Rect area = weapon.stageBounds();
  auto& breads = scene.swarm.breads;
  std::vector<int> lost;
  // Empties the swarm and puts the survivors back in their old order. `index` counts them too, so
  // a unit's delay follows from its place in the swarm, not from the number of units hit.
  for (int index = 0; const auto& bread : std::exchange(breads, {})) {
    const bool hit = bread->body->stageBounds().meets(area);
    if (hit && !bread->barrier()) {
      lost.push_back(bread->number);
      removeBread(*bread, stagger(500ms, index));
    } else {
      if (hit) bread->removeBarrierEffect();
      breads.push_back(bread);
    }
    ++index;
  }
  decreaseBreadArray(lost);
}

void Combat::removeBread(Bread& bread, Duration delay) {
  // The callers take the unit off the list at once, while its figure stays on the field until its
  // fall is over.
  bread.after(delay, [&bread] {
    bread.raise();
    bread.startRemoveAnimation();
    const auto removeBreadFromField = [&bread] { bread.removeFromParent(); };
    bread.after(knockOutTime, removeBreadFromField);
  });
}

void Combat::decreaseBreadArray(const std::vector<int>& lostKinds) {
  if (lostKinds.empty()) return;
  playSE("bloodFlow");
  scene.balloons.showHaiku();
  for (const int kind : lostKinds) {
    int& stock = save().stockBreads.at(kind);
    stock = std::max(stock - 1, 0);
  }
  main.so.flush();
  // Comes last, so the losses are in the save before the battle turns to its end.
  if (scene.swarm.breads.empty()) scene.outcome.noBread();
}

}  // namespace tolvane
