/*
 * Prepares the states that the rows measure: a save far into the game, the list of scenes to
 * visit, and a fight that goes on without end. The save is filled before a scene starts, while the
 * fight is set up anew before each tick.
 */
#include "Staging.h"

#include "runtime/core/Strings.h"
#include "shell/MyUtil.h"
#include "support/TestGame.h"

namespace tolvane {

std::string sizeOf(const PhoneModel& phone) {
  return std::to_string(phone.screenWidth) + numbered("x", phone.screenHeight);
}

std::vector<NamedScene> allScenes() {
  std::vector<NamedScene> scenes{{"title", SceneId::Title},
                                 {"opening", SceneId::Opening},
                                 {"ending", SceneId::Ending},
                                 {"bakery", SceneId::Increase},
                                 {"map", SceneId::StageSelect}};
  // The names count from 1 and the stages from 0: index 0 is "stage1".
  for (int index = 0; index < Balance::totalStages; ++index) {
    scenes.push_back({numbered("stage", index + 1), fieldOf(index)});
  }
  return scenes;
}

void makeLate(SaveData& save) {
  constexpr double farFuture = 2'000'000'000;
  skipIntroductions(save);
  save.ed = true;
  save.flour = save.money = save.totalBakedBreadCount = 54'321;
  save.stockBreads.fill(500);
  save.releaseBreads.fill(true);
  save.breadLevels.fill(5);
  // All but the first kind, whose pop-up is to open.
  for (int index = 1; index < Balance::totalFilledKinds; ++index) {
    save.cookingBreads.at(index) = 30;
    save.cookWaitingTimes.at(index) = farFuture;
  }
  for (auto* flags : {&save.releaseStages, &save.everGoStages, &save.missionClear}) {
    flags->fill(true);
  }
  save.missionPassage = Balance::missionNeedCount;
  save.lastSelectedStage = Balance::lastStage;
  // Emptied first, so that the party has exactly the full number whatever the save held.
  save.myBreads.clear();
  for (int unit = 0; unit < Balance::totalMyBread; ++unit) {
    // Goes round the kinds, so they are spread evenly.
    save.myBreads.push_back(unit % Balance::totalBreadKinds);
  }
}

// Needs at least one enemy in the battle.
Enemy& keepBrawling(FieldScene& battle) {
  Enemy& enemy = *battle.enemies.enemys.front();
  enemy.setMaxHP(1'000'000);
  enemy.attackValue = 0;
  battle.canMoveCamera = false;
  // The enemy's place is relative to the field, so the field's own offset is taken off: with the
  // centre at 320 and the field at -1000, it stands at 1320.
  enemy.setDefalutPoint(stageCentre - battle.field->position());
  battle.swarm.rockonEnemy = &enemy;
  // Comes after the enemy is placed, as the units are sent to where it is at that moment.
  for (const auto& bread : battle.swarm.breads) bread->moveTo(enemy.position());
  return enemy;
}

}  // namespace tolvane
