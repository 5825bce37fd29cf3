#pragma once

#include <memory>
#include <vector>

#include "battle/ArenaTransition.h"
#include "battle/Balloons.h"
#include "battle/BossFight.h"
#include "battle/Combat.h"
#include "battle/Dimmer.h"
#include "battle/EnemyPointer.h"
#include "battle/FieldEnemies.h"
#include "battle/Hud.h"
#include "battle/Mission.h"
#include "battle/Outcome.h"
#include "battle/Pickups.h"
#include "battle/Questions.h"
#include "battle/Rewards.h"
#include "battle/ShareButtons.h"
#include "battle/Stages.h"
#include "battle/Steering.h"
#include "battle/Swarm.h"
#include "battle/TalkBox.h"
#include "battle/TutorialCards.h"
#include "shell/Scene.h"

namespace tolvane {

/// A battle on any of the stages: talk, mission on the field, boss in the arena, result.
///
/// The scene keeps the frame loop, the stacking order and the gates that switch play on and off;
/// every other concern is one of its parts. What must stand still while the game is halted is
/// counted in frames. What is only motion runs on real time, and goes on.
class FieldScene : public Scene {
 public:
  /// Lifts the HUD, the touch layer and the panels over whatever has been added to the scene.
  void frontImportantObject();
  /// Puts the arena in the field's place.
  void showArena();
  void stopFPS();
  void startFPS();

  const int stageNumber;
  const StageDefinition& definition;
  /// What the swarm is on: the scrolling field, and later the arena.
  std::shared_ptr<Clip> field;
  std::shared_ptr<Clip> bossAria;

  bool canMoveBread = true;
  bool canMoveCamera = true;
  /// Enemies neither move nor take damage, and a weapon falls harmlessly.
  bool isNoDamage = false;
  /// From the end of the warning on, for good.
  bool isBossBattle = false;

  Dimmer dimmer{*this};
  Swarm swarm{*this};
  Steering steering{*this};
  FieldEnemies enemies{*this};
  Combat combat{*this};
  Pickups pickups{*this};
  Rewards rewards{*this};
  Hud hud{*this};
  EnemyPointer enemyPointer{*this};
  Balloons balloons{*this};
  Mission mission{*this};
  Questions questions{*this};
  TutorialCards cards{*this};
  TalkBox talkBox{*this};
  ArenaTransition arena{*this};
  BossFight bossFight{*this};
  Outcome outcome{*this};
  ShareButtons shareButtons{*this};

 protected:
  FieldScene(Main& owner, int stageIndex);

 private:
  DisplayObject* keptAs(std::string_view fieldName) const override;
  void onStart() override;
  void onRemove() override;
  void buildStage();
  void enterFrame();
  std::vector<DisplayObject*> layer(std::initializer_list<const char*> names) const;

  /// The field, once the arena is shown. It still owns its enemies, items and bags.
  std::shared_ptr<Clip> backField;

  // The stacking order, bottom first. Icons in flight and the held item go in between.
  const std::vector<DisplayObject*> gauges_ = layer(
      {"enemyMark", "damageEffectDown", "damageEffectUp", "damageEffectRight", "damageEffectLeft",
       "footer", "moneyCount", "breadCount", "breadCountLabel", "enemyCount", "flourCount"});
  const std::vector<DisplayObject*> controls_ =
      layer({"stageAlert", "attackupEffectBig", "barrierEffectBig", "touchLayer", "gotoBossButton",
             "stageSelectButton", "fieldOverlay", "missionStart", "missionOverlay", "missionClear",
             "resultView", "popupView0", "popupView1", "tutorialView", "talk"});
};

}  // namespace tolvane
