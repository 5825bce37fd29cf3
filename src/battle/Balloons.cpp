#include "battle/Balloons.h"

#include <algorithm>

#include "battle/FieldScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

/// Enough that one is never taken while it still shows.
constexpr int pooledBalloons = 7;
constexpr int framesPerTry = 13;
constexpr Point lossPlace{320, 430};

}  // namespace

Balloons::Balloons(FieldScene& owner) : BattlePart(owner) {
  for (int count = 0; count < pooledBalloons; ++count) fukidashiList.push_back(make("Fukidashi"));
}

void Balloons::countTowardChatter() {
  if (++fukidashiTimerCount < framesPerTry) return;
  fukidashiTimerCount = 0;
  const auto& breads = scene.swarm.breads;
  const auto drawn = random().below<std::size_t>(Balance::totalMyBread);
  const bool atEase = !scene.dimmer.isShown() && !scene.isBossBattle && !scene.isNoDamage;
  if (!atEase || drawn >= breads.size()) return;
  // Chatter out of a scrum would hide the fight.
  if (breads[drawn]->attackFlagForEnemyNumbers.none()) showFukidashi(*breads[drawn]);
}

void Balloons::showFukidashi(const DisplayObject& unit) {
  const auto balloon = std::move(fukidashiList.front());
  fukidashiList.pop_front();
  Point place = unit.position() + scene.field->position() - Point{0, 40};
  // One that an edge of the screen would cut moves in, so that it can be read.
  balloon->setScale(1);
  const double margin = balloon->width() / 2;
  if (place.x > -margin && place.x < Stage::width + margin) {
    place.x = std::clamp(place.x, margin, Stage::width - margin);
  }
  show(balloon, main.breadText1Array, place);
  scene.frontImportantObject();
}

void Balloons::showHaiku() {
  show(make("Fukidashi"), main.breadText0Array, lossPlace);
  if (!scene.mission.isMissionClear) scene.frontImportantObject();
}

void Balloons::show(const std::shared_ptr<Clip>& balloon, const TextTable& lines, Point place) {
  fukidashiList.push_back(balloon);
  balloon->child<TextField>("textLabel").setText(randomLine(lines, random()));
  scene.addChild(balloon).moveTo(place);
  const Motion opening = to(*balloon).scale(1).from(0).in(500ms).ease(backOut);
  animate(opening);
  after(1s, [this, balloon, opening] { closeFukidashi(*balloon, opening); });
}

void Balloons::closeFukidashi(Clip& balloon, const Motion& opening) {
  animate(opening.reversed().then([&balloon] { balloon.removeFromParent(); }));
}

}  // namespace tolvane
