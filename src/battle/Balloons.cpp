/*
 * Lets the units of the swarm speak in balloons from a pool. Every 13th call of countTowardChatter
 * makes a try, which looks for a unit with room above it and shows a random line there. A balloon
 * goes to the back of the queue when shown and leaves the stage when closed, so having a parent
 * marks it as in use.
 */
#include "battle/Balloons.h"

#include <algorithm>

#include "battle/FieldScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

/// Enough that one is never taken while it still shows.
constexpr int pooledBalloons = 7;
constexpr int framesPerTry = 13;
constexpr double chatterLift = 40;
constexpr Point lossPlace{320, 430};

}  // namespace

Balloons::Balloons(FieldScene& owner) : BattlePart(owner) {
  for (int count = 0; count < pooledBalloons; ++count) {
    fukidashiList.push_back(make("Fukidashi", "balloon"));
  }
}

void Balloons::countTowardChatter() {
  if (++fukidashiTimerCount < framesPerTry) return;
  fukidashiTimerCount = 0;
  const auto& breads = scene.swarm.breads;
  // Drawn from totalMyBread and not from the present swarm, so a small swarm speaks less: 20 units
  // out of 100 let about one try in five through.
  const auto drawn = random().below<std::size_t>(Balance::totalMyBread);
  const bool atEase = !scene.dimmer.isShown() && !scene.isBossBattle && !scene.isNoDamage;
  if (!atEase || drawn >= breads.size()) return;
  // A unit that has no room to speak passes the word on.
  for (std::size_t turn = 0; turn < breads.size(); ++turn) {
    // The search wraps round: with 5 units and 3 drawn, it asks 3, 4, 0, 1, 2.
    if (const auto place = roomAbove(*breads[(drawn + turn) % breads.size()])) {
      return showFukidashi(*place);
    }
  }
}

std::optional<Point> Balloons::roomAbove(const DisplayObject& unit) const {
  // A unit's position is relative to the field, so the field's own is added to get a place on the
  // stage.
  Point place = unit.position() + scene.field->position() - Point{0, chatterLift};
  // One that an edge of the screen would cut moves in; a straggler far outside goes unheard.
  if (areaAt(place).right() < 0 || areaAt(place).left > Stage::width) return std::nullopt;
  // A balloon reaching 60 to each side on a stage 640 wide moves from x 20 to 60, and from 630 to
  // 580. It must be no wider than the stage, or the bounds would cross.
  place.x = std::clamp(place.x, -shape_.left, Stage::width - shape_.right());
  const bool talksOver = std::ranges::any_of(fukidashiList, [&](const auto& other) {
    return other->parent() && areaAt(other->position()).meets(areaAt(place));
  });
  if (talksOver || hidesEnemyAt(place)) return std::nullopt;
  return place;
}

void Balloons::showFukidashi(Point place) {
  // The front one was shown longest ago, and show puts it back at the end.
  const auto balloon = std::move(fukidashiList.front());
  fukidashiList.pop_front();
  show(balloon, main.breadText1Array, place);
  scene.frontImportantObject();
}

Rect Balloons::areaAt(Point place) const {
  return {place.x + shape_.left, place.y + shape_.top, shape_.width, shape_.height};
}

bool Balloons::hidesEnemyAt(Point place) const {
  return std::ranges::any_of(scene.enemies.enemys, [&](const Enemy* enemy) {
    return enemy->attention.stageBounds().meets(areaAt(place));
  });
}

void Balloons::showHaiku() {
  // This new balloon joins the queue too, so the pool grows by one.
  show(make("Fukidashi", "balloon"), main.breadText0Array, lossPlace);
  if (!scene.mission.isMissionClear) scene.frontImportantObject();
}

void Balloons::show(const std::shared_ptr<Clip>& balloon, const TextTable& lines, Point place) {
  fukidashiList.push_back(balloon);
  balloon->child<TextField>("textLabel").setText(randomLine(lines, random()));
  scene.addChild(balloon).moveTo(place);
  const Motion opening = to(*balloon).scale(1).from(0).in(500ms).ease(backOut);
  animate(opening);
  // Opening takes half of this second, so the balloon stands at full size for the other half
  // before the same motion runs backwards.
  after(1s, [this, balloon, opening] { closeFukidashi(*balloon, opening); });
}

void Balloons::closeFukidashi(Clip& balloon, const Motion& opening) {
  const auto onCloseFukidashi = [&balloon] { balloon.removeFromParent(); };
  animate(opening.reversed().then(onCloseFukidashi));
}

}  // namespace tolvane
