// The rhythms of a battle, to the frame.

#include "TestBattle.h"

namespace tolvane {
namespace {

TEST(Cadence, ContactHurtsOnEvery26thFrameAndKillsOnlyBelowZero) {
  TestBattle game({.units = 5});
  game.player.begin();
  Enemy& enemy = game.enemy();
  enemy.attackValue = 0;
  game.pileOnto(enemy);

  game.framesUntil([&] { return enemy.currentHP < 100; });
  EXPECT_EQ(enemy.currentHP, 50);
  // Each tick of the five units takes 50, so the HP goes 100, 50, 0. At 0 the enemy still stands,
  // and only a third tick removes it.
  EXPECT_EQ(game.framesUntil([&] { return enemy.currentHP == 0; }), 26);
  EXPECT_EQ(game.framesUntil([&] { return game.battle.enemies.enemys.size() == 4; }), 26);
}

TEST(Cadence, TheDamageTickCountsFromTheStartThroughTalksAndLabels) {
  TestGame game(SceneId::Title, [](SaveData& save) { save.myBreads = {0}; });
  game.main().toField(0);
  game.awaitStart();
  const auto start = game.stage().frames();
  game.waitFrames(40);
  BattlePlayer(game).begin();
  auto& enemy = game.find<Enemy>("field.enemy0");
  enemy.setDefalutPoint(game.every<Bread>().front()->position());
  ASSERT_TRUE(game.waitUntil([&] { return enemy.currentHP < 100; }));
  // The 40 frames waited above are no multiple of 26, so a tick counted from the start of play
  // would have no reason to leave a remainder of 0 here.
  EXPECT_EQ((game.stage().frames() - start) % 26, 0);
}

TEST(Cadence, ACrowdOfUpToTwentySlowsThePress) {
  // The figures fit one frame per unit up to twenty: 62 + 3 = 65, 62 + 20 = 82, and 25 units count
  // as 20.
  for (const auto& [units, frames] : {std::pair{3, 65}, {20, 82}, {25, 82}}) {
    TestBattle game({.units = units});
    game.player.begin();
    Enemy& enemy = game.enemy();
    enemy.setMaxHP(1'000'000);
    enemy.attackValue = 0;
    game.pileOnto(enemy);

    const auto framesToNextPress = [&] {
      return game.framesUntil([&] { return enemy.scaleX == 1; }) +
             game.framesUntil([&] { return enemy.scaleX > 1; });
    };
    // The first result is dropped because it starts somewhere inside a cycle; the next call starts
    // right on a press.
    framesToNextPress();
    EXPECT_EQ(framesToNextPress(), frames) << units;
  }
}

TEST(Cadence, TheBossActsInItsOwnRhythm) {
  for (const auto& [stage, frames] : {std::pair{0, 145}, {4, 51}, {lastStage, 37}}) {
    TestBattle game({.stage = stage, .prepare = meetAllMissions});
    game.goToArena();
    game.battle.canMoveBread = false;
    for (const auto& bread : game.battle.swarm.breads) bread->y = 2000;

    for (int action = 0; action < 3; ++action) {
      // Held by value, as the list changes while the test waits. The first count runs from the
      // arrival in the arena, the next two from the drop before.
      const auto newest = game.battle.field->children().back();
      const auto dropped = [&] {
        const auto& top = game.battle.field->children().back();
        return top != newest && top->y < 0;
      };
      EXPECT_EQ(game.framesUntil(dropped), frames) << stage;
    }
  }
}

TEST(Cadence, AnItemLasts481FramesAndBlinksFromThe322nd) {
  TestBattle game({.units = 3});
  game.clearTheWay();
  game.player.begin();
  game.bringToSwarm("field.item0");
  game.wait(1100ms);
  game.tap(game.find("item0").position());

  const Bread& bread = *game.battle.swarm.breads.back();
  ASSERT_TRUE(bread.powerUp());
  const auto overlay = bread.body->children().back();
  EXPECT_EQ(game.framesUntil([&] { return overlay->alpha < 1; }), 322);
  // The blink starts on frame 322 and the power is gone on frame 482, which leaves 481 frames with
  // it.
  EXPECT_EQ(game.framesUntil([&] { return !bread.powerUp(); }), 482 - 322);
  EXPECT_EQ(overlay->parent(), nullptr);
}

TEST(Cadence, TheResultRollsEachFigureFor26Frames) {
  TestBattle game({.units = 7});
  game.player.begin();
  game.battle.rewards.getFlour(240);
  game.player.leave();
  const auto framesUntilShown = [&](const std::string& path, std::string_view text) {
    return game.framesUntil([&] { return game.text("resultView.resultHeader." + path) == text; });
  };

  // Step 0 is on a roll's first frame, step 24 on its 25th, and the total on its 26th.
  framesUntilShown("getFlour.getFlourText", "１０ｇ");
  // Each step adds a twenty-fourth of 240: step 1 reads 10 and step 24 reads 240, 23 frames later.
  EXPECT_EQ(framesUntilShown("getFlour.getFlourText", "２４０ｇ"), 23);
  framesUntilShown("resultLastBreadCount.firstBreadText", "０");
  // Bread counts roll to 99 whatever the total is: step 1 shows 99 / 24, which is 4, and the total
  // replaces the 99 one frame after step 24.
  for (const auto& [row, total] : {std::pair{"first", "７"}, {"dead", "０"}, {"last", "７"}}) {
    const std::string path = "resultLastBreadCount." + std::string(row) + "BreadText";
    const int toFirstStep = framesUntilShown(path, "４");
    if (row != std::string_view("first")) {
      // The row before ended on the last frame counted, so this row's step 0 comes one frame later
      // and its 4 comes two frames later.
      EXPECT_EQ(toFirstStep, 2);
    }
    EXPECT_EQ(framesUntilShown(path, "９９"), 23);
    EXPECT_EQ(framesUntilShown(path, total), 1);
  }

  // Half a second starts the comment just ahead of the 12th frame, the first of its own 12.
  EXPECT_EQ(game.framesUntil([&] { return game.shown("resultView.closeButton"); }), 23);
}

}  // namespace
}  // namespace tolvane
