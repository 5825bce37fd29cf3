/*
 * Turns touches into a target on the field for the swarm's marker, and scrolls the field to keep
 * the marker in view. The finger is stored in screen coordinates, because it lies over another
 * point of the field once moveCamera has scrolled, and followFinger then converts it anew. Ending
 * a touch makes the marker's own position the target, which halts it there.
 */
#include "battle/Steering.h"

#include <algorithm>
#include <cmath>

#include "battle/FieldScene.h"

namespace tolvane {
namespace {

/// A touch this close to the target that the swarm already has does not restart it.
constexpr double deadZone = 10;
constexpr double widestScroll = 2520;
/// Of the field's height, this much never scrolls by.
constexpr double unscrolledHeight = 1610;
constexpr double highestCentre = -2900;

}  // namespace

Steering::Steering(FieldScene& owner) : BattlePart(owner) {
  scene.addChild(touchLayer).moveTo(stageCentre);
}

void Steering::start(Listeners& listeners) {
  fieldHeight = scene.field->height();
  listeners += touchLayer->on(Touch::Down, [this](auto& touch) { onTouchBegin(touch.point); });
  listeners += touchLayer->on(Touch::Move, [this](auto& touch) { onTouchMove(touch.point); });
  const auto onTouchEnd = [this](auto&) { withoutTouch(); };
  const auto onTouchOut = [this](auto&) { withoutTouch(); };
  listeners += touchLayer->on(Touch::Up, onTouchEnd);
  listeners += touchLayer->on(Touch::RollOut, onTouchOut);
}

void Steering::onTouchBegin(Point finger) {
  // A tap that uses the held item must not also send the swarm off.
  if (scene.pickups.useItemAt(finger)) return;
  Swarm& swarm = scene.swarm;
  swarm.drawBreadsPosition();
  const Point offset = onField(finger) - touchPoint1;
  if (std::abs(offset.x) < deadZone && std::abs(offset.y) < deadZone) return;

  swarm.setBreadStartDelay();
  // The lock is looked for afresh. Where figures overlap, the last match counts, and a boss beats
  // an enemy.
  swarm.rockonEnemy = nullptr;
  for (Enemy* enemy : scene.enemies.enemys) {
    if (enemy->body->stageBounds().contains(finger)) swarm.rockonEnemy = enemy;
  }
  for (Boss* boss : scene.bossFight.bosses) {
    if (boss->stageBounds().contains(finger)) swarm.rockonEnemy = boss;
  }
  onTouchMove(finger);
}

void Steering::onTouchMove(Point finger) {
  onTouch = true;
  lastTouchPoint1 = finger;
  followFinger();
}

void Steering::withoutTouch() {
  leadTo(scene.swarm.leaderBread->position());
}

void Steering::leadTo(Point target) {
  onTouch = false;
  touchPoint1 = target;
}

void Steering::followFinger() {
  if (onTouch) setMovePosition(lastTouchPoint1);
}

Point Steering::onField(Point finger) const {
  return finger - scene.field->position();
}

void Steering::moveCamera() {
  if (scene.swarm.breads.empty()) return;
  const Point marker = scene.swarm.leaderBread->position();
  const Point offset = stageCentre - marker;
  // A marker 300 above the centre moves the field down by 300, up to a limit of its height minus
  // 1610. The max is applied last, so a field shorter than 1610 stays at 0.
  scene.field->moveTo(std::clamp(offset.x, -widestScroll, 0.0),
                      std::max(std::min(offset.y, fieldHeight - unscrolledHeight), 0.0));
  centerPosition = {stageCentre.x - scene.field->x,
                    std::clamp(marker.y, highestCentre, stageCentre.y)};
}

}  // namespace tolvane
