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
  // Empties the record first, so that the stars counted below are those of the coming result. A
  // second result would add its own to the three.
  game.events();
  game.wait(20s);
  // A prompt or card that had stopped the stage must not leave it stopped under the result.
  EXPECT_EQ(game.stage().frameRate(), 24);
  EXPECT_EQ(game.timesHeard("StarSound"), 3);
  EXPECT_EQ(game.battle.outcome.resultHeader.number, kind);
  for (const char* path : {"popupView0", "popupView1", "tutorialView", "clearEffect", "talk"}) {
    EXPECT_FALSE(game.shown(path)) << path;
  }
  game.tap("resultView.closeButton");
  // The close button has to be free to touch and lead out of the battle, which something lying
  // over it would prevent.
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
    // With a single unit the next bite ends the battle, and with the missions met the boss button
    // is there to be tapped.
    TestBattle game({.stage = 3, .units = 1, .prepare = meetAllMissions});
    game.player.begin();
    awaitPress(game, game.enemy());
    // The flour card comes up only while its flag is unset, so the flag is cleared for the start
    // that shows it.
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
    // The bite is dealt directly, since the enemy that was just killed no longer presses and the
    // moment has to be exact.
    game.battle.combat.damageBreads(game.enemy());

    expectOneResultAndNothingElse(game, ResultKind::NoBread);
    EXPECT_TRUE(game.stored().missionClear[0]);
    // The card was overtaken by the result and never seen, so its flag must stay unset for a later
    // battle.
    EXPECT_FALSE(game.stored().tutorialMoney);
  }
}

TEST(Interruption, ABiteAfterLeavingOpensNoSecondResult) {
  TestBattle game({.stage = 3, .units = 1});
  game.player.begin();
  awaitPress(game, game.enemy());
  // Leaving falls between the press and its bite, so the last unit can be lost when the result is
  // already due.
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
  // With the boss at 1 HP the first tick beats it, and the bite that follows is the one that
  // empties the swarm.
  game.framesUntil([&] { return game.battle.bossFight.isBeaten(); });
  game.battle.combat.damageBreads(boss);
  // The rest proves nothing unless the swarm really is empty.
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
  // The weapon lands between 1290 and 1310 ms after the last answer. The 20 seconds under the
  // question count for nothing: it only uses up the time that it still had to fall.
  game.wait(1290ms);
  EXPECT_EQ(game.stage().frameRate(), 24);
  EXPECT_EQ(game.timesHeard("FallDown0"), 0);
  game.wait(20ms);
  EXPECT_EQ(game.timesHeard("FallDown0"), 1);
}

TEST(Interruption, ACardThatLandsUnderAPromptWaitsForTheNextBag) {
  const auto sendBag = [](TestBattle& game, std::string_view bag) {
    game.bringToSwarm("field." + std::string(bag));
    // Two frames let the swarm take the bag, which then is still on its way when the prompt comes
    // up.
    game.waitFrames(2);
  };
  const auto meetMission = [](TestBattle& game) {
    game.enemy().setMaxHP(1);
    game.pileOnto(game.enemy());
    game.framesUntil([&] { return game.save().missionClear[0]; });
  };
  // Late enough for the display to take the tap.
  const auto clearMission = [](TestBattle& game) {
    game.wait(5s);
    game.tap("missionOverlay");
  };
  const auto declineBoss = [](TestBattle& game) {
    // The question slides in, so this waits until its button can really be touched.
    game.framesUntil([&] { return game.pointOf("popupView0.continueButton").has_value(); });
    game.tap("popupView0.continueButton");
  };
  const auto goOnPlaying = [&](TestBattle& game) {
    clearMission(game);
    declineBoss(game);
  };
  struct Prompt {
    const char* name;
    /// Puts the prompt up with a bag on its way to the counter.
    std::function<void(TestBattle&)> landUnder;
    std::function<void(TestBattle&)> answer;
  };
  const Prompt prompts[] = {
      {"leave question",
       [&](TestBattle& game) {
         sendBag(game, "materialItem0");
         game.tap("stageSelectButton");
       },
       [](TestBattle& game) {
         // This prompt stops the stage and takes the field's touch layer out of reach; the answer
         // sets it going again at once.
         EXPECT_EQ(game.stage().frameRate(), 0);
         EXPECT_FALSE(game.pointOf("touchLayer"));
         game.tap("popupView1.OKButton");
         EXPECT_EQ(game.stage().frameRate(), 24);
       }},
      {"mission clear on its way",
       [&](TestBattle& game) {
         meetMission(game);
         sendBag(game, "materialItem0");
       },
       goOnPlaying},
      {"mission clear",
       [&](TestBattle& game) {
         meetMission(game);
         game.framesUntil([&] { return game.shown("missionClear"); });
         sendBag(game, "materialItem0");
       },
       goOnPlaying},
      {"boss question",
       [&](TestBattle& game) {
         meetMission(game);
         clearMission(game);
         sendBag(game, "materialItem0");
       },
       declineBoss},
  };
  for (const Prompt& prompt : prompts) {
    SCOPED_TRACE(prompt.name);
    TestBattle game({.prepare = [](SaveData& save) { save.tutorialFlour = false; }});
    game.player.begin();
    prompt.landUnder(game);
    game.wait(1s);
    EXPECT_FALSE(game.shown("tutorialView"));
    // The bag has landed by now. An unset flag shows that the card was put off and not used up
    // unseen.
    EXPECT_FALSE(game.save().tutorialFlour);

    prompt.answer(game);
    game.wait(500ms);
    // The first bag does not bring the card back by itself after the answer; it takes another one
    // landing with no prompt in the way.
    sendBag(game, "materialItem1");
    game.wait(1s);
    EXPECT_TRUE(game.shown("tutorialView"));
    EXPECT_EQ(game.stage().frameRate(), 0);
  }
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
  // The item has been taken but has not reached its slot when the way to the arena begins, so its
  // card is still to come.
  game.waitFrames(2);
  for (const auto& bread : game.battle.swarm.breads) bread->setBarrierEffect();
  // This enemy goes with the field, so the lock has to be cleared on the way or the swarm would
  // chase something that is no longer there.
  game.battle.swarm.rockonEnemy = &game.enemy(1);
  game.player.enterArena();

  EXPECT_THAT(game.battle.enemies.enemys, testing::IsEmpty());
  EXPECT_EQ(game.battle.swarm.rockonEnemy, nullptr);
  EXPECT_FALSE(game.battle.swarm.breads.front()->barrier());
  // The item's card is dropped by the change, yet the item itself comes along and works.
  EXPECT_FALSE(game.save().tutorialItem0);
  game.tap(game.find("item0").position());
  EXPECT_TRUE(game.battle.swarm.breads.front()->powerUp());
}

TEST(Interruption, ABattleThatIsLeftMidwayLeavesTheNextSceneAloneAndIsFreed) {
  TestBattle game({.units = 1, .prepare = [](SaveData& save) { save.tutorialMoney = false; }});
  game.player.begin();
  game.enemy().setMaxHP(1);
  game.pileOnto(game.enemy());
  // Leaves at a busy moment: the mission display is up, the money card is still to come, and below
  // an attack effect is started too.
  game.framesUntil([&] { return game.shown("missionClear"); });
  game.battle.swarm.breads.front()->setAttackEffect();
  // A weak pointer does not keep the battle alive, so it expires only if nothing else, such as a
  // pending timer, still holds the scene.
  const std::weak_ptr<FieldScene> left = share(game.battle);
  game.goTo(SceneId::Increase);
  game.wait(15s);
  // A late card would have stopped the stage in the next scene.
  EXPECT_EQ(game.stage().frameRate(), 24);
  EXPECT_TRUE(left.expired());
}

}  // namespace
}  // namespace tolvane
