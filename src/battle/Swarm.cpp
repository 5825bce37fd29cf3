/*
 * Walks the units in a loose formation round the leader marker, or rushes them at a locked enemy.
 * spiral, breadsPosition and delayBread are all read by a unit's place in breads, so that order
 * decides its slot, its scatter and its waiting. start draws the random numbers before it adds
 * units, since addBread uses them. measure stores the units' outlines for touches, and has to run
 * again after units move, or the answers stay those of the old places.
 */
#include "battle/Swarm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/FieldScene.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
/// A unit this close to where it is going has arrived.
constexpr double reach = 10;
/// The step on each axis of a unit that rushes at a target, whatever its kind.
constexpr double moveSpeed = 5;
/// A hold is shaken off in one frame out of this many.
constexpr int holdFrames = 6;
// Three draws for each unit, shaken off at one chance in six a frame, hold it back for 18 frames
// on average.
constexpr int startHoldsPerUnit = 3;
constexpr int unitsBeforeEnemies = 4;
constexpr int unitsBeforeBoss = 10;
constexpr Rect arenaEntrance{160, 550, 320, 200};

/// The slots of the formation: a spiral, wider than it is tall.
const auto spiral = [] {
  std::array<Point, Balance::totalMyBread> slots;
  double count = 0;
  for (Point& slot : slots) {
    ++count;
    // Unit 1 has ring 1 and angle 0, which gives the slot (16, 0); unit 4 has ring 2 and two
    // thirds of a turn, which gives about (-17, -16).
    const double ring = std::sqrt(count);
    const double angle = fullTurn * (count - ring) / (2 * ring - 1);
    slot = {ring * (15 + ring) * std::cos(angle), ring * (7.5 + ring) * std::sin(angle)};
  }
  return slots;
}();

double rush(double from, double goal) {
  // From 100 to 130 the steps are 105, 110, 115, 120 and then 130, as a gap of 10 is closed in one
  // go.
  return std::abs(goal - from) > reach ? from + std::copysign(moveSpeed, goal - from) : goal;
}

}  // namespace

void Swarm::start() {
  drawBreadsPosition();
  for (const int kind : MyUtil::shuffleArray(random(), save().myBreads)) addBread(kind);
  setRandomFront();
  leaderBread = make("LeaderBread", "leaderBread");
  scene.field->addChild(leaderBread).moveTo(stageCentre);
  raiseFrontRank(unitsBeforeEnemies);
}

void Swarm::addBread(int breadNumber) {
  // The spiral has no slot beyond totalMyBread, so further units are quietly left out.
  if (std::ssize(breads) >= Balance::totalMyBread) return;
  const auto bread = scene.stage().make<Bread>("Bread");
  bread->touchable = Touchable::No;
  bread->_ini(main, &scene, breadNumber);

  // The party comes in as a small cloud below the marker.
  const Point chance = breadsPosition.at(breads.size());
  const double radius = std::ceil(std::sqrt(breads.size())) * bread->height() / 2;
  const double dx = std::cos(fullTurn * chance.x) * radius + 5 - std::ceil(7 * chance.x);
  const double dy = std::cos(fullTurn * chance.y) * radius + 3 - std::ceil(5 * chance.y);
  scene.field->addChild(bread).moveTo(stageCentre + Point{dx / 3, dy / 2 + 100});
  breads.push_back(bread);
}

void Swarm::setRandomFront() {
  raiseAtRandom(breads, random());
}

void Swarm::setBreadPositionOnStage() {
  for (const auto& bread : breads) {
    bread->x = random().between(arenaEntrance.left, arenaEntrance.right());
    bread->y = random().between(arenaEntrance.top, arenaEntrance.bottom());
    scene.field->addChild(bread);
  }
  scene.field->addChild(leaderBread).moveTo(stageCentre);
  raiseFrontRank(unitsBeforeBoss);
}

void Swarm::raiseFrontRank(int units) {
  // What is raised later lies on top: enemies and bosses first, then the first few units, then the
  // marker. The other units stay below the enemies.
  for (Enemy* enemy : scene.enemies.enemys) enemy->raise();
  for (Boss* boss : scene.bossFight.bosses) boss->raise();
  for (int slot = 0; slot < units && slot < std::ssize(breads); ++slot) breads[slot]->raise();
  leaderBread->raise();
}

void Swarm::drawBreadsPosition() {
  for (Point& chance : breadsPosition) chance = {random().real(), random().real()};
}

void Swarm::setBreadStartDelay() {
  delayBread.fill(0);
  // The draws fall at random, so one unit may get no hold and start at once while another gets
  // several.
  for (std::size_t draw = 0; draw < startHoldsPerUnit * breads.size(); ++draw) {
    ++delayBread[random().below(breads.size())];
  }
}

void Swarm::move(Point target) {
  if (breads.empty()) return;
  if (rockonEnemy) {
    moveToRockOnEnemy(*rockonEnemy);
  } else {
    // The units aim at the marker's place before it moves, and so trail it by one step.
    moveBread(leaderBread->position());
  }
  moveLeaderBread(target);
}

void Swarm::moveLeaderBread(Point target) {
  // The first unit sets the pace, which is why move returns early when there are none.
  stepToward(*leaderBread, target, breads.front()->speed);
}

void Swarm::moveBread(Point centre) {
  for (std::size_t index = 0; index < breads.size(); ++index) {
    int& holds = delayBread[index];
    if (holds > 0) {
      if (random().below(holdFrames) == 0) --holds;
      continue;
    }
    Bread& bread = *breads[index];
    const Point chance = breadsPosition[index];
    // A chance of 0.5 shifts the slot by -40 on that axis.
    const Point slot = centre + spiral[index] + Point{20 - 120 * chance.x, 20 - 120 * chance.y};
    walkToSlot(bread, slot);

    // A unit that has arrived hops and takes a long rest, takes a short one, or stays alert.
    if (std::abs(bread.x - slot.x) >= reach || std::abs(bread.y - slot.y) >= reach) continue;
    holds = random().below(3);
    if (holds == 2) moveWaitingBread(bread);
  }
}

void Swarm::walkToSlot(Bread& bread, Point slot) {
  // The angle is taken before x changes, so that both steps belong to the same straight line.
  const double angle = std::atan2(slot.y - bread.y, slot.x - bread.x);
  const auto walk = [&](double& place, double goal, double heading) {
    if (std::floor(place) == std::floor(goal)) return;
    const bool arrives = std::abs(place - goal) < reach;
    place = arrives ? goal : place + heading * bread.speed;
    if (!arrives || scene.steering.onTouch) breadJump(bread);
  };
  walk(bread.x, slot.x, std::cos(angle));
  walk(bread.y, slot.y, std::sin(angle));
}

void Swarm::moveToRockOnEnemy(const Enemy& target) {
  const Rect figure = target.body->bounds();
  for (std::size_t index = 0; index < breads.size(); ++index) {
    Bread& bread = *breads[index];
    breadJump(bread);
    // A chance of 0.5 aims at the target's own position; other values spread the units over its
    // width and height.
    bread.x = rush(bread.x, target.x + figure.width * (0.5 - breadsPosition[index].x));
    bread.y = rush(bread.y, target.y + figure.height * (0.5 - breadsPosition[index].y));
  }
}

void Swarm::removeRockOnEnemy() {
  // The lock is cleared before the units step back toward a formation round the enemy, which must
  // still exist here.
  if (const Enemy* target = std::exchange(rockonEnemy, nullptr)) moveBread(target->position());
}

void Swarm::breadJump(Bread& bread) {
  if (!scene.isNoDamage) main.playMoveBreadSound();
  bread.startJumpAnimation();
}

void Swarm::measure() {
  bodies_.clear();
  for (const auto& bread : breads) bodies_.push_back(bread->body->stageBounds());
}

bool Swarm::touches(const DisplayObject& object) const {
  const Rect area = object.stageBounds();
  return std::ranges::any_of(bodies_, [&](const Rect& body) { return body.meets(area); });
}

}  // namespace tolvane
