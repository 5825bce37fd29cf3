// Steering, fighting and collecting on the field.

#include <algorithm>
#include <cmath>

#include "TestBattle.h"

namespace tolvane {
namespace {

using testing::Each;

TEST(Field, ThePartyIsCappedAndItsLevelsGiveThePower) {
  TestBattle game(
      {.units = 130, .kind = 3, .prepare = [](SaveData& save) { save.breadLevels[2] = 2; }});
  // Of the 130 breads in the save only 100 join the party.
  EXPECT_EQ(game.text("breadCountLabel"), "１００個");
  // The level set for kind 3 sits at index 2 of breadLevels, one below the kind's own number.
  EXPECT_EQ(game.battle.swarm.breads.back()->power, 14);
}

TEST(Field, AClearedStageOpensWithoutATalkOrABoss) {
  TestBattle game({.stage = 2, .prepare = [](SaveData& save) {
                     meetAllMissions(save);
                     // With the missions met as well, the boss button could be expected; the
                     // released stage is what keeps it away.
                     save.releaseStages[2] = true;
                   }});
  EXPECT_FALSE(game.shown("talk"));
  EXPECT_FALSE(game.shown("gotoBossButton"));
  EXPECT_EQ(game.text("missionStart.missionLabel"), game.main().missionTextArray[15]);
}

TEST(Field, SharingALineDoesNotTurnThePage) {
  TestBattle game({});
  game.tap("talk");
  const std::string line = game.text("talk.talkLabel");
  EXPECT_THAT(game.share("talk.tweetButton"), testing::StartsWith("メロンガメ「" + line + "」"));
  // The share button lies within the talk, where a tap would otherwise move on to the next line.
  EXPECT_EQ(game.text("talk.talkLabel"), line);
}

TEST(Field, TheTalkAndItsShareButtonKeepClearOfTheLeaveButtonAndTheBanner) {
  for (const PhoneModel& shape : screenShapes) {
    // The last boss is the tallest of the speakers.
    for (const int stage : {0, lastStage}) {
      SCOPED_TRACE(std::to_string(shape.screenWidth) + "x" + std::to_string(shape.screenHeight) +
                   " stage " + std::to_string(stage));
      TestBattle game({.stage = stage, .launch = {.options = {.model = shape}}});
      const auto bounds = [&](const char* path) {
        return game.find<DisplayObject>(path).stageBounds();
      };
      const Rect share = bounds("talk.tweetButton");
      // The rectangles below only tell where the button lies; this makes sure that a finger can
      // reach it too.
      EXPECT_TRUE(game.pointOf("talk.tweetButton"));
      for (const char* path :
           {"talk.talkBackground", "talk.leftChar", "talk.rightChar", "stageSelectButton"}) {
        EXPECT_FALSE(share.meets(bounds(path))) << path;
      }
      EXPECT_FALSE(share.meets(bannerArea(game.main())));
      EXPECT_FALSE(bounds("talk.talkBackground").meets(bounds("stageSelectButton")));
    }
  }
}

TEST(Field, AHeldFingerWalksTheSwarmOnUntilTheCameraMeetsTheEdge) {
  TestBattle game({.units = 10});
  game.player.begin();
  // Without this, enemies met during the 40 seconds of walking could thin out the swarm.
  game.battle.isNoDamage = true;
  const Clip& marker = game.find("field.leaderBread");
  game.down({480, 480});
  game.waitFrames(10);
  // After ten frames the marker is still 60 short of the finger: it walks there and does not jump.
  EXPECT_EQ(marker.position(), (Point{420, 480}));

  game.move({480, 300});
  game.wait(40s);
  // Adding the field's offset to the marker's place gives its point on the screen: 3000 - 2520 =
  // 480 and -3080 + 3380 = 300. That is just where the finger is, so once the camera has stopped,
  // the marker catches up with the finger and rests there.
  EXPECT_EQ(game.find("field").position(), (Point{-2520, 3380}));
  EXPECT_EQ(marker.position(), (Point{3000, -3080}));
  for (const auto& bread : game.battle.swarm.breads) EXPECT_TRUE(onScreen(*bread));
}

TEST(Field, ATouchOnAnEnemyLocksOnUntilTheGroundIsTouched) {
  TestBattle game({.units = 10});
  game.player.begin();
  Enemy& enemy = game.enemy();
  // The units bite for six seconds, so the enemy needs HP to outlast them, and with no attack
  // value it cannot thin them out.
  enemy.setMaxHP(1'000'000);
  enemy.attackValue = 0;
  enemy.setDefalutPoint({500, 200});
  game.tap(Point{500, 200});
  game.wait(6s);
  EXPECT_GE(enemy.unitsOnBody, 7);
  // The lock sends the units to the enemy by themselves, and the marker stays where it was.
  EXPECT_EQ(game.find("field.leaderBread").position(), stageCentre);

  // Where the swarm is already heading, a touch does nothing.
  game.tap(Point{325, 485});
  EXPECT_EQ(game.battle.swarm.rockonEnemy, &enemy);
  game.tap(Point{100, 700});
  EXPECT_EQ(game.battle.swarm.rockonEnemy, nullptr);
}

TEST(Field, AFullSwarmDoesNotBuryItsFoe) {
  TestBattle game({.units = 100});
  const auto& layers = game.battle.field->children();
  const auto enemy = std::ranges::find(layers, share<DisplayObject>(game.enemy()));
  // Later children are drawn on top, so this distance counts the enemy and the layers over it.
  // Fewer than 15 means that most of the hundred breads lie behind it.
  EXPECT_LT(layers.end() - enemy, 15);
}

TEST(Field, AFullSwarmChattersEvery13FramesAndWithinTheScreen) {
  TestBattle game({.units = 100});
  game.clearTheWay();
  game.player.begin();
  game.player.steerTo({40, 480});
  const auto newestOpens = [&] {
    const auto balloons = game.every("Fukidashi");
    // A scale of 0 marks the very first frame of a balloon, which makes it a sharp moment to count
    // from.
    return !balloons.empty() && balloons.back()->scaleX == 0;
  };
  // Brings the loop into step with a balloon's opening, so that 12 frames and one more make the
  // full 13 each round.
  game.framesUntil(newestOpens);
  for (int round = 0; round < 20; ++round) {
    game.waitFrames(12);
    EXPECT_EQ(game.framesUntil(newestOpens), 1);
    for (const DisplayObject* balloon : game.every("Fukidashi")) {
      const Rect area = balloon->stageBounds();
      // A fully open balloon must not straddle the left edge, towards which the swarm was steered.
      // One from -20 to 100 fails; one from 5 to 125 passes, and so does one that lies wholly
      // outside.
      EXPECT_TRUE(balloon->scaleX != 1 || area.left > -1 || area.right() < 1) << area.left;
    }
  }
}

TEST(Field, ThePointerShowsTheWayToTheNearestEnemyOutOfSight) {
  TestBattle game({});
  // With the others sent far off, the enemy that markFor moves is the nearest one.
  game.clearTheWay();
  const Clip& mark = game.find("enemyMark");
  const auto markFor = [&](Point place) {
    game.enemy(3).moveTo(place);
    game.waitFrames(1);
    return mark.visible ? std::optional(Point{std::round(mark.x), std::round(mark.y)})
                        : std::nullopt;
  };
  // The screen is 640 wide, so 639 is the last column in sight and 640 the first out of it. There
  // the mark sits half its own width inside the edge.
  EXPECT_EQ(markFor({639, 480}), std::nullopt);
  EXPECT_EQ(markFor({640, 480}), (Point{640 - mark.width() / 2, 480}));
  // For an enemy below the screen the mark stops at 690, well above the lower edge, and its arrow
  // is turned by 90 degrees to point down.
  EXPECT_EQ(markFor({320, 1000}), (Point{320, 690}));
  EXPECT_DOUBLE_EQ(game.find("enemyMark.fukidashi").rotation, 90);
}

TEST(Field, ChatterKeepsOnTheScreenAndOffOtherBalloonsAndTheFight) {
  TestBattle game({.stage = 9, .units = 100});
  const auto openBalloons = [&] {
    std::vector<Rect> areas;
    for (const auto& child : game.battle.children()) {
      const auto* clip = dynamic_cast<Clip*>(child.get());
      // Balloons that are still opening or closing have another scale and are left out, so the
      // checks below see full-sized areas only.
      if (clip && clip->scaleX == 1 && clip->name == "balloon") {
        areas.push_back(clip->stageBounds());
      }
    }
    return areas;
  };
  game.player.begin();
  game.clearTheWay();
  // The finger is held near the left edge, which draws the chatter to where it is hardest to keep
  // on the screen.
  game.down({10, 480});
  std::size_t seen = 0;
  for (int frame = 0; frame < 600; ++frame) {
    game.waitFrames(1);
    const std::vector<Rect> areas = openBalloons();
    seen += areas.size();
    for (const Rect& area : areas) {
      ASSERT_TRUE(area.left >= 0 && area.right() <= Stage::width);
      // Each area meets itself, so a count of 1 means that it meets no other.
      ASSERT_EQ(std::ranges::count_if(areas, [&](Rect other) { return other.meets(area); }), 1);
    }
  }
  // Without balloons the checks in the loop would pass unrun, so this demands a fair number of
  // sightings. A balloon open for several frames counts once per frame.
  EXPECT_GT(seen, 100U);

  game.up({10, 480});
  game.enemy().setMaxHP(1'000'000);
  game.enemy().resetStatus();
  game.enemy().attackValue = 0;
  game.pileOnto(game.enemy());
  game.wait(2s);
  for (int frame = 0; frame < 100; ++frame) {
    game.waitFrames(1);
    for (const Rect& area : openBalloons()) {
      ASSERT_FALSE(area.meets(game.enemy().body->stageBounds()));
    }
  }

  // The enemy was harmless so far; now a press costs units and brings the cry of a loss.
  game.enemy().attackValue = 1;
  game.framesUntil([&] { return game.units() < 100; });
  EXPECT_TRUE(std::ranges::any_of(game.battle.children(), [](const auto& child) {
    return child->name == "balloon" && child->position() == Point{320, 430};
  })) << "a loss is always cried in the same place";
}

TEST(Field, FiveKillsAtOneBlowAllPayCountAndComeBack) {
  TestBattle game({.stage = 6, .units = 5});
  game.player.begin();
  // This is a copy of the list. It survives the kills and serves below to show that the same
  // enemies return in the same order.
  const auto all = game.battle.enemies.enemys;
  for (Enemy* enemy : all) {
    // A blow must take the HP below zero to kill, so at 0 the next tick is deadly for all five at
    // once.
    enemy->currentHP = enemy->attackValue = 0;
    game.pileOnto(*enemy);
  }
  game.framesUntil([&] { return game.battle.enemies.enemys.size() < 5; });
  // The wait ended on the first frame with fewer than five, so an empty list shows that they fell
  // together.
  EXPECT_THAT(game.battle.enemies.enemys, testing::IsEmpty());
  EXPECT_EQ(game.text("stageAlert.stageAlertText"), "すべての敵を倒した！");

  game.wait(1490ms);
  // Each of the five pays 700, which makes 3500.
  EXPECT_EQ(game.stored().money, 5 * 700);
  EXPECT_EQ(game.stored().missionPassage[6], 5);
  EXPECT_THAT(game.battle.enemies.enemys, testing::IsEmpty());
  game.wait(20ms);
  // The list was still empty at 1490 ms and is full again 20 ms later, so the return falls in
  // between.
  EXPECT_EQ(game.battle.enemies.enemys, all);
  EXPECT_THAT(all, Each(testing::Field(&Enemy::currentHP, 1100)));
}

TEST(Field, AnEnemyKilledOnPatrolStaysAtItsNewHome) {
  TestBattle game({.prepare = meetAllMissions});
  game.player.begin();
  game.wait(100ms);
  Enemy& enemy = game.enemy(4);
  enemy.killedAnimation();
  game.wait(1010ms);
  const Point home = enemy.position();
  game.wait(2500ms);
  // Without a new home the enemy would walk back to its old patrol; it has to stay within 150 of
  // the place it was found at.
  EXPECT_LE(std::hypot(enemy.x - home.x, enemy.y - home.y), 150);
}

TEST(Field, ABarrierAbsorbsOneDrawOfABiteAndOneWeapon) {
  TestBattle game({.stage = 5, .units = 6});
  game.player.begin();
  auto& breads = game.battle.swarm.breads;
  breads.back()->setBarrierEffect();
  game.battle.combat.damageBreads(game.enemy());
  // The bite takes two of the six from the stock; the draw that meets the barrier costs no bread.
  EXPECT_EQ(game.stored().stockBreads[0], 4);
  EXPECT_EQ(game.timesHeard("E2Sound"), 1);

  // Held by value, because the weapon removes breads from the list that these elements are read
  // from.
  const auto shielded = breads[1];
  const auto apart = breads[2];
  shielded->setBarrierEffect();
  game.pileOnto(game.enemy());
  apart->x += 500;
  game.battle.combat.damageBreadsFromWeapon(*game.enemy().body);
  // Four units were left: the shielded one pays with its barrier, the one moved 500 away is not
  // touched, and the other two are lost.
  EXPECT_THAT(breads, testing::ElementsAre(shielded, apart));
  EXPECT_FALSE(shielded->barrier());
  EXPECT_EQ(game.stored().stockBreads[0], 2);

  game.clearTheWay();
  game.wait(2s);
  // The lost breads have to leave the display as well, not just the swarm's list.
  EXPECT_EQ(game.every("Bread").size(), 2U);
}

TEST(Field, AllBagsTakenAtOnceAreBookedPastTheCap) {
  TestBattle game({.stage = 5, .prepare = [](SaveData& save) {
                     save.flour = 9900;
                     save.tutorialFlour = false;
                   }});
  game.clearTheWay();
  game.player.begin();
  for (int bag = 0; bag < 10; ++bag) game.bringToSwarm("field.materialItem" + std::to_string(bag));
  game.wait(1s);
  EXPECT_EQ(game.text("stageAlert.stageAlertText"), "すべての小麦粉を回収した！");
  // Ten bags of 18 g bring 180 g: 9900 + 180 would be 10080, so the stored flour stops at 9999.
  // The battle's own counter below still shows the full 180.
  EXPECT_EQ(game.stored().flour, 9999);
  EXPECT_TRUE(game.stored().tutorialFlour);
  // The first bag's card holds the stage still until it is closed.
  EXPECT_EQ(game.stage().frameRate(), 0);
  game.tap("tutorialView.closeButton");
  game.wait(4s);
  EXPECT_EQ(game.text("flourCount.flourCountLabel"), "１８０ｇ");
}

TEST(Field, ASecondItemReplacesTheFirstAndWorksOnlyOnceItHasLanded) {
  TestBattle game({});
  game.clearTheWay();
  game.player.begin();
  game.player.steerTo(game.find("field.item0").position());
  game.wait(3s);
  ASSERT_EQ(game.battle.pickups.heldItem(), game.lookUp("item0"));
  game.bringToSwarm("field.item1");
  game.wait(500ms);
  const Bread& bread = *game.battle.swarm.breads.front();
  game.tap(game.find("item1").position());
  // Half a second after the pickup the item is still on its way to its slot, and a tap does
  // nothing.
  EXPECT_FALSE(bread.barrier());
  game.wait(600ms);
  game.tap(game.find("item1").position());
  EXPECT_TRUE(bread.barrier());
  // Only the second item took effect, so the power-up that was held before is gone, not merely
  // hidden.
  EXPECT_FALSE(bread.powerUp());
  EXPECT_EQ(game.battle.pickups.heldItem(), nullptr);
}

TEST(Field, PlayGoesOnAfterDecliningTheBoss) {
  TestBattle game({});
  game.player.begin();
  ASSERT_TRUE(game.player.meetMission());
  game.tap("popupView0.continueButton");
  game.player.hunt([&] { return game.save().money == 60; });
  // The hunt went on past the mission's kill, but the count stays at the one that was needed.
  EXPECT_EQ(game.save().missionPassage[0], 1);
  EXPECT_TRUE(game.pointOf("gotoBossButton"));
  EXPECT_TRUE(game.pointOf("stageSelectButton"));
}

TEST(Field, TheBossQuestionCanBeAnsweredWhileItSlidesIn) {
  TestBattle game({});
  game.player.begin();
  game.player.hunt([&] { return game.save().missionClear[0]; });
  game.wait(5s);
  game.tap("missionOverlay");
  // The question is still sliding at this point, and its button has to take the tap all the same.
  game.wait(250ms);
  game.tap("popupView0.goBossButton");
  game.wait(3s);
  EXPECT_TRUE(game.shown("talk"));
  EXPECT_FALSE(game.shown("popupView0"));
}

TEST(Field, TheMoneyCardComesBetweenTheMissionClearAndTheBossQuestion) {
  TestBattle game({.prepare = [](SaveData& save) { save.tutorialMoney = false; }});
  game.player.begin();
  game.player.hunt([&] { return game.save().missionClear[0]; });
  game.wait(5s);
  EXPECT_TRUE(game.shown("missionClear"));
  EXPECT_FALSE(game.shown("tutorialView"));
  // The battle keeps running under the mission display; it is the card that will stop it.
  EXPECT_EQ(game.stage().frameRate(), 24);

  game.tap("missionOverlay");
  // Nothing is waited for after the tap: the display goes, the card comes and its flag is set
  // within the same touch.
  EXPECT_FALSE(game.shown("missionClear"));
  EXPECT_THAT(game.text("tutorialView.tutorialText"), testing::HasSubstr("お金"));
  EXPECT_EQ(game.stage().frameRate(), 0);
  EXPECT_TRUE(game.save().tutorialMoney);
  game.wait(1s);
  // As long as the card is up, the boss question stays below the screen, however long the player
  // takes.
  EXPECT_GT(game.find("popupView0").y, Stage::height);

  game.tap("tutorialView.closeButton");
  EXPECT_EQ(game.stage().frameRate(), 24);
  game.wait(400ms);
  EXPECT_FALSE(game.shown("tutorialView"));
  EXPECT_EQ(game.find("popupView0").y, stageCentre.y);
  game.tap("popupView0.goBossButton");
  game.wait(3s);
  EXPECT_TRUE(game.shown("talk"));
}

TEST(Arena, ItTakesTheFieldsPlaceAndKeepsItsOwnName) {
  TestBattle game({.stage = lastStage, .prepare = meetAllMissions});
  EXPECT_EQ(game.battle.className(), "FifteenFieldScene");
  EXPECT_FALSE(game.shown("bossAria.boss"));
  game.goToArena();
  EXPECT_TRUE(game.shown("bossAria.boss"));
  // Both names lead to one object: the arena is put where the field was, so paths that begin with
  // field go on working.
  EXPECT_EQ(game.lookUp("bossAria"), game.lookUp("field"));
  EXPECT_EQ(game.pathOf(game.find("leaderBread")), "field.leaderBread");
  EXPECT_EQ(game.find("backField").className(), "FifteenField");
}

TEST(Arena, TheBossEntersSilentlyInTheBodyOfItsSavedHP) {
  // The bounds belong to the lower step: 676 keeps the first body, while 675 already has the
  // second and 450 the third.
  for (const auto& [hp, body] : {std::pair{676, "BossAction0_0"},
                                 {675, "BossAction0_1"},
                                 {450, "BossAction0_2"},
                                 {-40, "BossAction0_3"}}) {
    TestBattle game({.prepare = [saved = hp](SaveData& save) {
      meetAllMissions(save);
      save.bossHP[0] = saved;
    }});
    game.goToArena();
    game.wait(3s);
    EXPECT_EQ(game.find("field.boss.body").className(), body);
    EXPECT_EQ(game.timesHeard("BossDamageSound"), 0);
    // Even a saved HP below zero leaves the boss standing when it enters; the fight has not been
    // won yet.
    EXPECT_FALSE(game.battle.bossFight.isBeaten());
  }
}

}  // namespace
}  // namespace tolvane
