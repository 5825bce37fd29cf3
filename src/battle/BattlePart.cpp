/*
 * Gives the parts of a battle short ways to symbols, timers, random numbers, the save and sounds,
 * through the scene and the main object. Two free functions serve clips and walkers in general.
 */
#include "battle/BattlePart.h"

#include <cmath>

#include "battle/FieldScene.h"
#include "shell/Main.h"

namespace tolvane {

BattlePart::BattlePart(FieldScene& owner) : scene(owner), main(owner.main), root_(owner) {}

std::shared_ptr<Clip> BattlePart::make(std::string_view symbol, std::string_view name) const {
  auto made = scene.stage().make(symbol);
  made->name = name;
  return made;
}

void BattlePart::afterIfRunning(Duration delay, std::function<void()> action) const {
  after(delay, [this, action = std::move(action)] {
    if (scene.isRunning()) action();
  });
}

Random& BattlePart::random() const {
  return scene.stage().random();
}

SaveData& BattlePart::save() const {
  return main.so.data;
}

void BattlePart::playSE(std::string_view effect) const {
  main.soundMaster.playSE(effect);
}

void playOnTop(Clip& clip) {
  clip.visible = true;
  clip.raise();
  clip.gotoAndPlay(1);
}

// With (30, 40) left to go and a speed of 5, the step is (3, 4). Snapping an axis that is less
// than a step away keeps the walker from swinging to and fro across the goal.
void stepToward(Pose& walker, Point goal, double speed) {
  const Point way = goal - walker.position();
  const double angle = std::atan2(way.y, way.x);
  walker.x = std::abs(way.x) < speed ? goal.x : walker.x + std::cos(angle) * speed;
  walker.y = std::abs(way.y) < speed ? goal.y : walker.y + std::sin(angle) * speed;
}

}  // namespace tolvane
