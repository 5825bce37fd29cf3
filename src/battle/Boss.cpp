/*
 * Runs a boss on top of the common enemy behaviour, with HP that lasts from battle to battle in
 * the save. `_ini` reads the HP and the stage's values and builds four bodies, and every frame
 * step puts on the one that fits the HP left. A kill leads from `killedAnimation` through the
 * collapse in `BossFight` back to `onCompleteKilledAnimation`.
 */
#include "battle/Boss.h"

#include <algorithm>

#include "battle/FieldScene.h"
#include "runtime/core/Strings.h"
#include "shell/Main.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

constexpr Point collapsePoint{320, 400};

}  // namespace

void Boss::_ini(Main& owner, FieldScene& scene, std::string_view imageName) {
  Enemy::_ini(owner, scene, imageName);
  backDefaultPosition = false;
  damageEffect = stage().make("Breadcrumb0");
  damageEffect->name = "damageEffect";
  hpMaterMask = &scene.child("bossHeader.hpMater.hpMaterMask");

  bossNumber = scene.stageNumber;
  MAX_HP = Balance::bossMAXHPArray.at(bossNumber);
  // The save holds less than 0 when the game ended between the last blow and the clear.
  currentHP = static_cast<int>(std::clamp<double>(main->so.data.bossHP.at(bossNumber), 0, MAX_HP));
  const StageDefinition::BossValues& values = scene.definition.boss;
  flourSize = values.flour;
  attackValue = values.bite;
  attackInterbal = values.interval;
  haveMoney = values.money;

  for (int quarter = 0; auto& node : nodes) {
    node = stage().make(numbered("BossAction", bossNumber) + numbered("_", quarter++));
    node->name = "body";
  }
  wear(*nodes.front());
}

void Boss::wear(Clip& node) {
  body->removeFromParent();
  body = &node;
  addChild(node);
}

void Boss::setBossBody(bool isSoundPlay) {
  // Whole-number division: with a MAX_HP of 200, 151 HP gives 196 / 200 = 0 and 150 HP gives 1. At
  // 0 HP the result is 4, which the cap turns into the last index, 3.
  const int quartersLost = std::min(4 * (MAX_HP - currentHP) / MAX_HP, 3);
  Clip& node = *nodes.at(quartersLost);
  if (&node == body) return;
  wear(node);
  if (isSoundPlay) main->soundMaster.playSE("bossDamageSound");
}

void Boss::enterFrame() {
  Enemy::enterFrame();
  setBossBody();
}

// The save takes the plain sum, while `Enemy::changeHP` clamps `currentHP`.
bool Boss::changeHP(int value) {
  main->so.data.bossHP.at(bossNumber) += value;
  main->so.flush();
  return Enemy::changeHP(value);
}

void Boss::attackAnimation() {
  // The first boss only threatens.
  if (bossNumber != 0) Enemy::attackAnimation();
  body->gotoAndPlay(1);
}

void Boss::killedAnimation() {
  animate(to(*this).position(collapsePoint).in(500ms).then([this] { finishKilledAnimation(); }));
}

void Boss::finishKilledAnimation() {
  fieldScene->bossFight.startBossCollapseAnimation();
}

void Boss::onCompleteKilledAnimation() {
  // `Combat::stepEnemies` no longer steps a beaten boss, so `enterFrame` can't take the effect off
  // any more.
  damageEffect->removeFromParent();
  swapInCentred(*body, *stage().makeBitmap(numbered("BossAfterImage", bossNumber)));
  animate(to(*this).alpha(1).in(1s));
}

}  // namespace tolvane
