/*
 * Runs a battle from the building of its stage to its removal, handing the work to the parts it
 * owns. buildStage() hangs the field and starts the parts that look things up in it, onStart()
 * starts the rest and opens with a talk or the mission label, and enterFrame() then steps the
 * battle on every tick. The parts share the scene's public gates, its field pointer and its
 * stacking order.
 */
#include "battle/FieldScene.h"

#include "services/Ad.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr double parkedArenaX = -3000;

}  // namespace

FieldScene::FieldScene(Main& owner, int stageIndex)
    : Scene(owner, "FieldScene"),
      stageNumber(stageIndex),
      definition(StageDefinition::of(stageIndex)) {}

DisplayObject* FieldScene::keptAs(std::string_view fieldName) const {
  if (fieldName == "bossAria") return bossAria.get();
  if (fieldName == "backField") return backField.get();
  if (fieldName == "leaderBread") return swarm.leaderBread.get();
  return fieldName == "havingItem" ? pickups.heldItem() : nullptr;
}

void FieldScene::onStart() {
  // Comes before the other starts, since outcome.start() takes the number of breads and needs the
  // swarm to be there.
  buildStage();
  hud.start();
  rewards.start();
  enemyPointer.start();
  steering.start(listeners);
  questions.start(listeners);
  mission.start(listeners);
  cards.start(listeners);
  talkBox.start(listeners);
  outcome.start(listeners);
  shareButtons.start(listeners);
  listeners += stage().tick.listen([this] { enterFrame(); });
  frontImportantObject();

  main.ad_fotter->_start();
  // Forgets the last request, so that the next one goes through even if it is the same.
  main.setMainSound(Music::None);
  main.setMainSound(definition.music);
  main.so.data.finishTutorial = true;
  if (main.so.data.releaseStages.at(stageNumber)) {
    mission.showStartLabel();
  } else {
    talkBox.showStartTalk();
  }
}

void FieldScene::buildStage() {
  const std::string word(definition.word);
  field = stage().make(word + "Field");
  field->name = "field";
  addChildAt(*field, 0);
  bossAria = stage().make(word + "BossAria");
  bossAria->name = "bossAria";
  bossAria->x = parkedArenaX;

  enemies.start();
  pickups.start();
  bossFight.start();
  swarm.start();
}

void FieldScene::showArena() {
  // `field` and `bossAria` hold the same clip from here on. `backField` keeps the old one alive
  // after its removal, since parts still point at the enemies and items in it.
  backField = std::exchange(field, bossAria);
  backField->removeFromParent();
  backField->name = "backField";
  field->name = "field";
  field->moveTo(0, 0);
  addChildAt(*field, 0);
}

void FieldScene::onRemove() {
  main.ad_fotter->_stop();
  main.ad_450_375->_stop();
}

void FieldScene::enterFrame() {
  hud.update();
  rewards.rollCounters();
  outcome.resultHeader.enterFrame();
  enemyPointer.setEnemyMark();

  steering.followFinger();
  if (canMoveBread) swarm.move(steering.touchPoint1);
  if (canMoveCamera) steering.moveCamera();

  // Measured after the breads and the camera have moved, and before the combat and pickup steps of
  // the same tick.
  swarm.measure();
  if (!isNoDamage) combat.stepEnemies();
  pickups.checkContacts();

  combat.countTowardDamage();
  if (isBossBattle) bossFight.countTowardAction();
  balloons.countTowardChatter();
  for (const auto& bread : swarm.breads) bread->enterFrame();
}

std::vector<DisplayObject*> FieldScene::layer(std::initializer_list<const char*> names) const {
  std::vector<DisplayObject*> objects;
  for (const char* childName : names) objects.push_back(&child<DisplayObject>(childName));
  return objects;
}

// Each raise() puts its object on top, so the last one called ends highest: gauges, flying icons,
// item slot, held item, controls, and then the cards.
void FieldScene::frontImportantObject() {
  for (DisplayObject* gauge : gauges_) gauge->raise();
  for (Clip* icon : rewards.movingMaterial) icon->raise();
  pickups.itemAria.raise();
  if (Clip* item = pickups.heldItem()) item->raise();
  for (DisplayObject* control : controls_) control->raise();
  cards.keepOnTop();
}

void FieldScene::stopFPS() {
  main.setFrameRate(0);
}

void FieldScene::startFPS() {
  main.setFrameRate(Main::gameFrameRate);
  swarm.setBreadStartDelay();
}

}  // namespace tolvane
