#include "battle/EnemyPointer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/FieldScene.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

/// Within this many degrees of the horizontal, the pointer runs along a side of the screen.
constexpr double sideAngle = 48;
/// Otherwise it runs this far above or below the centre…
constexpr double verticalReach = 352.42619893312076;
/// …but stays clear of the controls at the bottom.
constexpr double lowestY = 690;

/// True for an enemy inside the view, `way` from its centre: it needs no pointer.
bool isNotVisibleEnemy(Point way) {
  return std::abs(way.x) < stageCentre.x && std::abs(way.y) < stageCentre.y;
}

bool isMarkPositionDefault(double degrees) {
  return std::abs(degrees) < sideAngle || std::abs(degrees) > 180 - sideAngle;
}

}  // namespace

void EnemyPointer::start() {
  enemyMark.child("portrait").addChild(make(numbered("Enemy", scene.stageNumber)));
}

void EnemyPointer::setEnemyMark() {
  const auto& enemys = scene.enemies.enemys;
  enemyMark.visible = false;
  if (enemys.empty()) return;

  const auto wayTo = [&](const Enemy* enemy) {
    return enemy->position() - scene.steering.centerPosition;
  };
  const Point way = wayTo(
      std::ranges::min(enemys, {}, [&](const Enemy* enemy) { return wayTo(enemy).length(); }));
  if (isNotVisibleEnemy(way)) return;

  const double angle = std::atan2(way.y, way.x);
  const double degrees = angle * 180 / std::numbers::pi;
  const bool onSide = isMarkPositionDefault(degrees);
  const Rect size = enemyMark.bounds();
  const double distance = onSide ? (stageCentre.x - size.width / 2) / std::abs(std::cos(angle))
                                 : (verticalReach - size.height / 2) / std::abs(std::sin(angle));
  enemyMark.visible = true;
  enemyMark.moveTo(stageCentre.x + distance * std::cos(angle),
                   std::min(stageCentre.y + distance * std::sin(angle), lowestY));
  fukidashi.rotation = degrees;
}

}  // namespace tolvane
