/*
 * Fills the field with its enemies at the start of a battle, gives each the stage's strength, and
 * brings killed ones back at random places. `enemys` lists those in play; the clips belong to the
 * field, so start() needs scene.field to be built first. A returning enemy is reset and placed,
 * fades in, and joins the list again when the fade is over.
 */
#include "battle/FieldEnemies.h"

#include "battle/FieldScene.h"
#include "runtime/core/Random.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

constexpr int enemiesPerField = 5;
constexpr double lowestPlace = 860;
/// Of the field's height, this much is never drawn for a place.
constexpr double verticalMargin = 400;

bool isInStartZone(Point place) {
  return place.x < 900 && place.y > 50;
}

}  // namespace

void FieldEnemies::start() {
  for (int index = 0; index < enemiesPerField; ++index) {
    auto& enemy = scene.field->child<Enemy>(numbered("enemy", index));
    enemy._ini(main, scene, numbered("EnemyImage", scene.stageNumber));
    setEnemyMaxHP(enemy);
    if (!scene.definition.placedEnemies) setRandomPosition(enemy);
    enemys.push_back(&enemy);
  }
}

void FieldEnemies::setEnemyMaxHP(Enemy& enemy) const {
  const StageDefinition::EnemyValues& values = scene.definition.enemy;
  enemy.setMaxHP(values.hp);
  enemy.attackValue = values.bite;
  enemy.attackInterbal = values.interval;
  enemy.haveMoney = values.money;
}

void FieldEnemies::setRandomPosition(Enemy& enemy) const {
  const Rect field = scene.field->bounds();
  const Rect figure = enemy.bounds();
  Point place;
  // Draws again until the place is outside the start zone: (500, 300) is refused, (500, 50) and
  // (900, 300) are kept.
  do {
    place.x = random().real() * (field.width - figure.width) + figure.width / 2;
    place.y = lowestPlace - random().real() * (field.height - figure.height - verticalMargin);
  } while (isInStartZone(place));
  enemy.setDefalutPoint(place - Point{figure.width / 2, figure.height / (place.y > 0 ? 2 : -2)});
}

void FieldEnemies::startAddEnemy(Enemy& enemy) {
  if (scene.arena.hasBegun()) return;
  enemy.resetStatus();
  setRandomPosition(enemy);
  animate(
      to(*enemy.body).alpha(1).from(0).in(500ms).then([this, &enemy] { finishAddEnemy(enemy); }));
}

void FieldEnemies::finishAddEnemy(Enemy& enemy) {
  // The arena can have begun during the half-second fade, so the test of startAddEnemy() is made
  // again.
  if (!scene.arena.hasBegun()) enemys.push_back(&enemy);
}

void FieldEnemies::removeAllEnemy() {
  for (Enemy* enemy : std::exchange(enemys, {})) enemy->removeFromParent();
}

}  // namespace tolvane
