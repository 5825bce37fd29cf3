/*
 * Sends one lone bread through the field of each stage to show that all bags and both items can be
 * reached. The flour starts at 0, so the final amount comes from the bags alone: 10, 20 or 30 for
 * each, by size.
 */
#include <gtest/gtest.h>

#include "runtime/core/Strings.h"
#include "shell/Main.h"
#include "support/BattlePlayer.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

constexpr int bagsPerField = 10;

TEST(Pickups, ASingleBreadCanBeSteeredToEveryBagAndItemOfEveryStage) {
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    SCOPED_TRACE(stage);
    TestGame game(fieldOf(stage), [](SaveData& save) {
      save.flour = 0;
      save.stockBreads[0] = 1;
      save.myBreads = {0};
    });
    BattlePlayer player(game);
    player.begin();
    FieldScene& battle = player.battle();
    // Keeps the only bread from being lost on its way.
    battle.enemies.removeAllEnemy();

    for (int bag = 0; bag < bagsPerField; ++bag) player.fetch(numbered("materialItem", bag));
    for (const char* item : {"item0", "item1"}) player.fetch(item);
    game.wait(1s);

    const auto [small, medium, large] = battle.definition.bags;
    EXPECT_EQ(game.save().flour, 10 * small + 20 * medium + 30 * large);
    EXPECT_NE(battle.pickups.heldItem(), nullptr);
  }
}

}  // namespace
}  // namespace tolvane
