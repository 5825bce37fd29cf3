/*
 * Turns a new game's save into one of several starting points, from untouched to nearly finished.
 * The tutorial starts set their few fields directly. The later ones first win stages and then fill
 * the stores, and that order is needed because only released breads get any stock. What varies
 * within a start is drawn from the dice passed in.
 */
#include "Starts.h"

#include <cmath>

#include "bakery/TutorialStep.h"
#include "battle/Stages.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

constexpr int lastStage = Balance::lastStage;

void midTutorial(SaveData& save, Dice& dice) {
  // Half the time the whole batch is baked, otherwise anything from none to one short of it.
  const int baked = dice.oneIn(2) ? tutorialBatch : dice.below(tutorialBatch);
  save.op = save.pushFlg = true;
  // Each bread takes an equal share of the flour: with 90 flour, a batch of 3 and 2 baked, 30 * 2
  // goes and 30 is left.
  save.flour -= save.flour / tutorialBatch * baked;
  save.totalBakedBreadCount = save.stockBreads[0] = baked;
}

void firstOuting(SaveData& save, Dice&) {
  save.op = save.pushFlg = save.tutorial = true;
  save.flour = 0;
  // The batch now lies in slot 1 instead of slot 0, as breads that have been filled.
  save.totalBakedBreadCount = save.stockBreads[1] = tutorialBatch;
}

/// The first `count` stages are won, and the next is often all but won.
void clearStages(SaveData& save, Dice& dice, int count) {
  skipIntroductions(save);
  for (bool* seen : {&save.tutorialItem0, &save.tutorialItem1, &save.tutorialFlour,
                     &save.tutorialMoney, &save.bossTutorial, &save.inductionReview}) {
    *seen = dice.oneIn(2);
  }
  for (int stage = 0; stage < count; ++stage) {
    const int kind = StageDefinition::of(stage).unlocks;
    save.releaseStages[stage] = save.everGoStages[stage] = save.missionClear[stage] = true;
    save.missionPassage[stage] = Balance::missionNeedCount[stage];
    save.bossHP[stage] = 0;
    save.releaseBreads[kind] = true;
    // Only the last stage won gets past this line, and only one time in three, so at most one
    // release is left waiting for its animation.
    if (stage < count - 1 || !dice.oneIn(3)) continue;
    save.releaseStageAnimation = {stage};
    // The list counts from the first filled kind, so kind 0 has no place in it.
    if (kind > 0) save.releaseAnimation = {kind - 1};
  }
  // Count is also the index of the next stage, so it must not go beyond the last one.
  save.lastSelectedStage = count;
  if (dice.oneIn(4)) return;
  save.missionPassage[count] = Balance::missionNeedCount[count] - 1;
  // Leaves 1 to 20 percent, and rounding up keeps the boss alive: 30 * 0.01 becomes 1, not 0.
  save.bossHP[count] = std::ceil(save.bossHP[count] * dice.between(0.01, 0.2));
}

/// `wealth` runs from 0 to 1, at which every amount is at its limit.
void fillStores(SaveData& save, Dice& dice, double wealth) {
  // One time in three the amount is the full share, otherwise a random part of it: a limit of 1000
  // at a wealth of 0.4 gives 400 or some fraction of 400.
  const auto upTo = [&](int limit) {
    return static_cast<int>(limit * wealth * (dice.oneIn(3) ? 1 : dice.real()));
  };
  save.flour = upTo(Balance::MAX_Flour);
  save.money = upTo(Balance::MAX_Money);
  for (int kind = 0; kind < Balance::totalBreadKinds; ++kind) {
    if (!save.releaseBreads[kind]) continue;
    save.totalBakedBreadCount += save.stockBreads[kind] = upTo(Balance::MAX_Bread);
    // Like the oven's lists, the levels have no entry for kind 0.
    if (kind > 0) save.breadLevels[kind - 1] = upTo(Balance::MAX_Level - 1);
  }
}

void early(SaveData& save, Dice& dice) {
  // 1 to 3 stages here, 4 to 10 in a middle save and 11 to 14 in a late one, so the ranges join
  // without a gap.
  clearStages(save, dice, 1 + dice.below(3));
  fillStores(save, dice, 0.05);
}

void middle(SaveData& save, Dice& dice) {
  clearStages(save, dice, 4 + dice.below(7));
  fillStores(save, dice, 0.4);
}

void late(SaveData& save, Dice& dice) {
  clearStages(save, dice, 11 + dice.below(4));
  fillStores(save, dice, 1);
}

void lastBlow(SaveData& save, Dice& dice) {
  clearStages(save, dice, lastStage);
  fillStores(save, dice, 1);
  // Replaces what clearStages may have set to one short, so that only the boss is left to beat.
  save.missionPassage[lastStage] = Balance::missionNeedCount[lastStage];
  save.missionClear[lastStage] = true;
  // A kill in the moment of victory leaves a boss with nothing left.
  save.bossHP[lastStage] = dice.below(2);
  save.ed = dice.oneIn(2);
}

void destitute(SaveData& save, Dice& dice) {
  clearStages(save, dice, 1 + dice.below(lastStage));
  // A wealth of 0 empties the stores whatever the dice say, and puts the bread levels at 0 too.
  fillStores(save, dice, 0);
}

}  // namespace

const std::array<Start, 8> starts{{{"a fresh install", [](SaveData&, Dice&) {}},
                                   {"mid-tutorial", midTutorial},
                                   {"the first outing", firstOuting},
                                   {"an early save", early},
                                   {"a middle save", middle},
                                   {"a late save", late},
                                   {"the last blow", lastBlow},
                                   {"no breads and no flour", destitute}}};

}  // namespace tolvane
