/*
 * Sends bags and coins flying to their counters, and books the gain only on landing. fly keeps
 * each clip in movingMaterial while it is in the air and then calls land, which adds to the
 * owner's total, drops the counter into view and passes it the gain. rollCounters advances both
 * counters independently of the flights.
 */
#include "battle/Rewards.h"

#include "battle/FieldScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr int flourStep = 2;
constexpr int framesPerKillsMoney = 9;
constexpr int moneyStepWithoutEnemies = 999;
constexpr int moneySnap = 10;

}  // namespace

void Rewards::start() {
  flourCount._ini(main);
  moneyCount._ini(main);
  for (auto& icon : moneyIcon) icon = make("Item3");
}

void Rewards::rollCounters() {
  const auto& enemys = scene.enemies.enemys;
  flourCount.roll(flourStep, 0);
  // A front enemy with a haveMoney of 150 gives a step of 16, rounded down; the empty test guards
  // front(), which needs an element.
  moneyCount.roll(
      enemys.empty() ? moneyStepWithoutEnemies : enemys.front()->haveMoney / framesPerKillsMoney,
      moneySnap);
}

void Rewards::showGettingMaterial(Clip& bag, int grams) {
  fly(bag, flourCount, [this, grams] { showGettingMaterialComplete(grams); });
}

void Rewards::showGettingMaterialComplete(int grams) {
  startGetFlourtCount(grams);
  if (scene.cards.showOnce(TutorialCard::Flour)) main.so.flush();
}

void Rewards::startMoveMoneyIcon(int yen) {
  // The sixth flight takes the first icon again.
  fly(*moneyIcon[flights_++ % moneyIcon.size()], moneyCount,
      [this, yen] { finishMoveMoneyIcon(yen); });
}

void Rewards::fly(Clip& icon, const GainCounter& counter, std::function<void()> land) {
  movingMaterial.push_back(&icon);
  scene.frontImportantObject();
  scene.addChild(icon);
  icon.touchable = Touchable::No;
  icon.moveTo(stageCentre);
  // The clip is held by reference until it lands, so it has to outlive the 500 ms.
  animate(
      parallel(to(icon).x(counter.x).in(500ms), to(icon).y(counter.y + 50).in(500ms).ease(cubicOut))
          .then([this, &icon, land = std::move(land)] {
            std::erase(movingMaterial, &icon);
            icon.removeFromParent();
            land();
          }));
}

void Rewards::getFlour(int grams) {
  main.increaseFlour(grams);
  startDownFlourLabelWithSecond(GainCounter::showTime);
  flourCount.gain(grams);
}

void Rewards::getMoney(int yen) {
  main.increaseMoney(yen);
  startDownMoneyLabelWithSecond(GainCounter::showTime);
  moneyCount.gain(yen);
}

}  // namespace tolvane
