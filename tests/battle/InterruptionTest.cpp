// Things that run on real time and land at an awkward moment.

#include "TestBattle.h"

namespace tolvane {
namespace {

/// Stops in the first moment of a press, 400 ms before its bite.
void awaitPress(TestBattle& game, Enemy& enemy) {
  game.pileOnto(enemy);
  game.framesUntil([&] { return enemy.scaleX > 1; });
}

void expectOneResultAndNothingElse(TestBattle& game, ResultKind kind) {
  game.events();
  game.wait(20s);
  EXPECT_EQ(game.stage().frameRate(), 24);
  EXPECT_EQ(game.timesHeard("StarSound"), 3);
  EXPECT_EQ(game.battle.outcome.resultHeader.number, kind);
  for (const char* path : {"popupView0", "popupView1", "tutorialView", "clearEffect", "talk"}) {
    EXPECT_FALSE(game.shown(path)) << path;
  }
  game.tap("resultView.closeButton");
  EXPECT_TRUE(game.main().isSwitching());
}

TEST(Interruption, TheLastUnitIsLostUnderWhateverThePlayerHasJustStarted) {
  const std::function<void(TestBattle&)> starts[] = {
      [](TestBattle& game) { game.tap("stageSelectButton"); },
      [](TestBattle& game) { game.battle.cards.showOnce(TutorialCard::Flour); },
      [](TestBattle& game) { game.tap("gotoBossButton"); },
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(&start - starts);
    TestBattle game({.stage = 3, .units = 1, .prepare = meetAllMissions});
    game.player.begin();
    awaitPress(game, game.enemy());
    game.save().tutorialFlour = false;
    start(game);
    expectOneResultAndNothingElse(game, ResultKind::NoBread);
  }
}

TEST(Interruption, TheLastUnitIsLostJustAfterTheMissionKill) {
  // Before the mission-clear display comes up, and just after it has.
  for (const auto lossAfter : {300ms, 1700ms}) {
    TestBattle game({.units = 1, .prepare = [](SaveData& save) { save.tutorialMoney = false; }});
    game.player.begin();
    game.enemy().setMaxHP(1);
    game.pileOnto(game.enemy());
    game.framesUntil([&] { return game.save().missionClear[0]; });
    game.wait(lossAfter);
    game.battle.combat.damageBreads(game.enemy());

    expectOneResultAndNothingElse(game, ResultKind::NoBread);
    EXPECT_TRUE(game.stored().missionClear[0]);
    EXPECT_FALSE(game.stored().tutorialMoney);
  }
}

TEST(Interruption, ABiteAfterLeavingOpensNoSecondResult) {
  TestBattle game({.stage = 3, .units = 1});
  game.player.begin();
  awaitPress(game, game.enemy());
  game.player.leave();
  expectOneResultAndNothingElse(game, ResultKind::Escape);
}

TEST(Interruption, TheWinStandsWhenTheBeatenBossTakesTheLastUnits) {
  TestBattle game({.stage = lastStage, .units = 2, .prepare = [](SaveData& save) {
                     meetAllMissions(save);
                     save.bossHP[lastStage] = 1;
                   }});
  game.goToArena();
  Boss& boss = game.find<Boss>("field.boss");
  game.pileOnto(boss);
  game.framesUntil([&] { return game.battle.bossFight.isBeaten(); });
  game.battle.combat.damageBreads(boss);
  ASSERT_EQ(game.units(), 0);

  game.player.awaitResult();
  EXPECT_FALSE(game.shown("noMyBread"));
  EXPECT_EQ(game.battle.outcome.resultHeader.number, ResultKind::Win);
  EXPECT_THAT(game.share("resultView.resultHeader.tweetButton"),
              testing::ContainsRegex("^ステージ15『.+』のボス撃破！"));
  game.player.closeResult();
  EXPECT_EQ(game.nextScene(), SceneId::Ending);
}

TEST(Interruption, TheLeaveQuestionHoldsAFallingWeaponUp) {
  TestBattle game({.prepare = meetAllMissions});
  game.goToArena();
  game.framesUntil([&] { return !game.every("AttackEffect0").empty(); });
  game.wait(2s);
  game.tap("stageSelectButton");
  game.wait(10s);
  game.tap("popupView1.OKButton");
  // Asked again while it slides away, it stays, and the weapon with it.
  game.tap("stageSelectButton");
  game.wait(10s);
  game.tap("popupView1.OKButton");
  game.wait(1290ms);
  EXPECT_EQ(game.stage().frameRate(), 24);
  EXPECT_EQ(game.timesHeard("FallDown0"), 0);
  game.wait(20ms);
  EXPECT_EQ(game.timesHeard("FallDown0"), 1);
}

TEST(Interruption, ACardOverTheLeaveQuestionGivesTheQuestionBack) {
  TestBattle game({.prepare = [](SaveData& save) { save.tutorialItem1 = false; }});
  game.player.begin();
  game.bringToSwarm("field.item1");
  game.wait(500ms);
  game.tap("stageSelectButton");
  game.wait(1s);
  game.tap("tutorialView.closeButton");
  EXPECT_EQ(game.stage().frameRate(), 0);
  EXPECT_FALSE(game.pointOf("touchLayer"));
  game.tap("popupView1.OKButton");
  EXPECT_EQ(game.stage().frameRate(), 24);
}

TEST(Interruption, NothingOfTheFieldButAHeldItemReachesTheArena) {
  TestBattle game({.prepare = [](SaveData& save) {
    meetAllMissions(save);
    save.tutorialItem0 = false;
  }});
  game.player.begin();
  game.pileOnto(game.enemy());
  game.framesUntil([&] { return game.battle.enemies.enemys.size() == 4; });
  game.bringToSwarm("field.item0");
  game.waitFrames(2);
  for (const auto& bread : game.battle.swarm.breads) bread->setBarrierEffect();
  game.battle.swarm.rockonEnemy = &game.enemy(1);
  game.player.enterArena();

  EXPECT_THAT(game.battle.enemies.enemys, testing::IsEmpty());
  EXPECT_EQ(game.battle.swarm.rockonEnemy, nullptr);
  EXPECT_FALSE(game.battle.swarm.breads.front()->barrier());
  EXPECT_FALSE(game.save().tutorialItem0);
  game.tap(game.find("item0").position());
  EXPECT_TRUE(game.battle.swarm.breads.front()->powerUp());
}

TEST(Interruption, ABattleThatIsLeftMidwayLeavesTheNextSceneAloneAndIsFreed) {
  TestBattle game({.units = 1, .prepare = [](SaveData& save) { save.tutorialMoney = false; }});
  game.player.begin();
  game.enemy().setMaxHP(1);
  game.pileOnto(game.enemy());
  game.framesUntil([&] { return game.shown("missionClear"); });
  game.battle.swarm.breads.front()->setAttackEffect();
  const std::weak_ptr<FieldScene> left = share(game.battle);
  game.goTo(SceneId::Increase);
  game.wait(15s);
  EXPECT_EQ(game.stage().frameRate(), 24);
  EXPECT_TRUE(left.expired());
}

}  // namespace
}  // namespace tolvane
