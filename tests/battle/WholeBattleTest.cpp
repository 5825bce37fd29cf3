// Battles played from end to end by touch alone, and what each leaves in the save.

#include <algorithm>
#include <map>

#include "TestBattle.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string resultText(TestBattle& game, const std::string& path) {
  return game.text("resultView.resultHeader." + path);
}

TEST(WholeBattle, WinningTheFirstStageUnlocksAKindAndLeadsHome) {
  // The three tutorial flags start out cleared, so that the checks on the save can tell that this
  // battle set the money and boss ones.
  TestBattle game({.units = 25, .kind = 1, .prepare = [](SaveData& save) {
                     save.tutorialMoney = save.bossTutorial = save.tutorialFlour = false;
                   }});
  EXPECT_EQ(game.battle.className(), "FirstFieldScene");
  const int flourBefore = game.save().flour;
  game.player.begin();
  ASSERT_TRUE(game.player.meetMission());
  game.player.enterArena();
  // Taken before the boss fight, so the flour picked up on the way stays apart from the 120 the
  // boss gives; the final sum needs both.
  const int flourFromBags = game.save().flour - flourBefore;
  // The dead on the result page are counted from the units that enter the arena, not from the 25
  // that set out.
  const int entered = game.units();
  game.player.fightBoss();
  game.player.awaitResult();

  const int left = game.units();
  EXPECT_EQ(game.battle.outcome.resultHeader.number, ResultKind::Win);
  EXPECT_EQ(resultText(game, "getMoney.getFlourText"), "１８０円");
  EXPECT_EQ(resultText(game, "bossFlour.getFlourText"), "＋１２０ｇ");
  EXPECT_EQ(resultText(game, "resultLastBreadCount.deadBreadText"),
            MyUtil::Han2Zen(entered - left));
  game.player.closeResult();

  const SaveData stored = game.stored();
  EXPECT_TRUE(stored.releaseStages[0] && stored.missionClear[0] && stored.releaseBreads[2]);
  EXPECT_TRUE(stored.tutorialMoney && stored.bossTutorial);
  EXPECT_THAT(stored.releaseStageAnimation, ElementsAre(0));
  // The animation list holds the kind's index less one: kind 2 was released above, and 1 is queued
  // here.
  EXPECT_THAT(stored.releaseAnimation, ElementsAre(1));
  EXPECT_EQ(stored.missionPassage[0], 1);
  // The two parts add up to the 180 that the result page showed.
  EXPECT_EQ(stored.money, 30 + 150);
  EXPECT_EQ(stored.flour, flourBefore + flourFromBags + 120);
  EXPECT_EQ(stored.stockBreads[1], left);
  EXPECT_THAT(stored.myBreads, IsEmpty());
  // Asked last, because the battle no longer exists afterwards and everything read from it must be
  // in hand by then.
  EXPECT_EQ(game.nextScene(), SceneId::Increase);
}

TEST(WholeBattle, EachPhaseOfAWinIsHeardInTurn) {
  TestBattle game({.units = 25});
  // Reading the events empties them, so what sounded before the first touch doesn't count.
  game.events();
  ASSERT_TRUE(game.player.playStage());
  const std::vector<std::string> marks{
      "StartMissionSound", "RemoveEnemySound", "MissionClearSound", "Siren",
      "BossBattleBGM",     "BossDamageSound",  "RemoveEnemySound",  "BossClearBGM",
      "BossAfterBGM",      "ResultBGM",        "StarSound"};
  auto heard = game.sounds();
  std::erase_if(heard, [&](const auto& sound) { return std::ranges::count(marks, sound) == 0; });
  // Only neighbours are merged: several enemies falling in a row leave one RemoveEnemySound, while
  // the one for the boss remains since other marks lie between. Dropping the unlisted sounds first
  // is what makes repeats neighbours.
  heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
  EXPECT_EQ(heard, marks);
}

TEST(WholeBattle, TheLastBossIsWornDownOverSeveralPartiesAndThenStandsAgain) {
  // One game lasts for all parties, so the wounds of the last boss carry over from one battle to
  // the next. The bare neighbours let the closing check read which scene follows.
  TestGame game(
      SceneId::Title, [](SaveData& save) { save.breadLevels.fill(8); },
      TestBattle::withBareNeighbours({}));
  BattlePlayer player(game);
  bool won = false;
  for (int party = 0; party < 12 && !won; ++party) {
    // Party and stock are both filled up again before each battle, as the one before may have used
    // them up. Twelve parties are the limit, so a boss that doesn't weaken fails the test instead
    // of looping on.
    game.save().myBreads.assign(100, 9);
    game.save().stockBreads[9] = 100;
    game.goTo(fieldOf(lastStage));
    ASSERT_TRUE(game.shown("talk"));
    won = player.playStage();
  }
  ASSERT_TRUE(won);

  const SaveData stored = game.stored();
  EXPECT_FALSE(stored.releaseStages[lastStage]);
  EXPECT_TRUE(stored.missionClear[lastStage]);
  // After the win the save holds a boss with health again, not the zero it was beaten at.
  EXPECT_EQ(stored.bossHP[lastStage], 115800);
  EXPECT_THAT(stored.releaseStageAnimation, IsEmpty());
  EXPECT_THAT(stored.releaseAnimation, IsEmpty());
  // The party is still listed after this win, whereas a win on the first stage empties the list.
  EXPECT_EQ(stored.myBreads.size(), 100U);
  game.awaitStart();
  EXPECT_EQ(game.scene<BareScene>().id, SceneId::Ending);
}

TEST(WholeBattle, EveryStageCanBeFinishedAndUnlocksItsKind) {
  // From stage to the kind it unlocks. A stage that is missing here must unlock nothing.
  const std::map<int, int> unlocks{{0, 2}, {1, 3}, {3, 4},  {5, 5},
                                   {7, 6}, {9, 7}, {10, 8}, {12, 9}};
  for (int stage = 0; stage < lastStage; ++stage) {
    SCOPED_TRACE(stage);
    TestBattle game({.stage = stage, .units = 100, .kind = 9, .prepare = [&](SaveData& save) {
                       // One short of the need, so a single further success meets the mission, and
                       // 500 health keeps the boss fight short.
                       save.missionPassage[stage] = Balance::missionNeedCount[stage] - 1;
                       save.bossHP[stage] = 500;
                     }});
    ASSERT_TRUE(game.player.playStage());

    SaveData expected;
    // Kinds 0 and 1 are expected after every stage. The whole list is compared, so a kind released
    // by mistake fails as well.
    expected.releaseBreads[0] = expected.releaseBreads[1] = true;
    if (unlocks.contains(stage)) {
      expected.releaseBreads[unlocks.at(stage)] = true;
      expected.releaseAnimation = {unlocks.at(stage) - 1};
    }
    EXPECT_EQ(game.stored().releaseBreads, expected.releaseBreads);
    EXPECT_EQ(game.stored().releaseAnimation, expected.releaseAnimation);
    EXPECT_THAT(game.stored().releaseStageAnimation, ElementsAre(stage));
  }
}

// One way for a battle to end without a win. `leaves` tells whether the party walks out after its
// first loss or stays until nobody is left, and `shared` is the text right before the title in the
// shared message.
struct Exit {
  const char* name;
  bool inArena;
  bool leaves;
  ResultKind kind;
  const char* shared;
};

class WholeBattleExit : public testing::TestWithParam<Exit> {};

TEST_P(WholeBattleExit, CostsTheLostBreadsAndKeepsTheBossesWounds) {
  const Exit& exit = GetParam();
  constexpr int stage = 9;
  TestBattle game(
      {.stage = stage, .units = 30, .prepare = exit.inArena ? meetAllMissions : nullptr});
  // False throughout for a party that stays, so its hunt or fight isn't cut short and goes on
  // until the units are gone.
  const auto hasLosses = [&] { return exit.leaves && game.units() < 30; };
  game.player.begin();
  if (exit.inArena) {
    game.player.enterArena();
    game.player.fightBoss(hasLosses);
  } else {
    game.player.hunt(hasLosses);
  }
  if (exit.leaves) game.player.leave();
  game.player.awaitResult();

  const int left = game.units();
  EXPECT_EQ(left > 0, exit.leaves);
  EXPECT_EQ(game.battle.outcome.resultHeader.number, exit.kind);
  if (exit.leaves) {
    EXPECT_EQ(resultText(game, "resultLastBreadCount.lastBreadText"), MyUtil::Han2Zen(left));
  } else {
    // With no survivors the page shows the size of the party that set out.
    EXPECT_EQ(resultText(game, "myBreadSection.myBreadCountText"), "３０");
  }
  EXPECT_THAT(game.share("resultView.resultHeader.tweetButton"),
              testing::HasSubstr(exit.shared + std::string(Main::appTitle) + "\n\nアプリ："));
  // Read while the battle still stands, to be compared with the save later. Only a party that got
  // into the arena can have brought it below 37500.
  const int bossHP = game.battle.bossFight.bosses.front()->currentHP;
  EXPECT_EQ(bossHP < 37500, exit.inArena);
  game.player.closeResult();

  const SaveData stored = game.stored();
  EXPECT_EQ(stored.stockBreads[0], left);
  EXPECT_EQ(stored.bossHP[stage], bossHP);
  EXPECT_FALSE(stored.releaseStages[stage]);
  EXPECT_THAT(stored.myBreads, IsEmpty());
  EXPECT_EQ(game.nextScene(), SceneId::Increase);
}

INSTANTIATE_TEST_SUITE_P(
    , WholeBattleExit,
    testing::Values(Exit{"LostOnTheField", false, false, ResultKind::NoBread, "全滅しました・・・"},
                    Exit{"LostInTheArena", true, false, ResultKind::Lose, "全滅しました・・・"},
                    Exit{"LeftFromTheField", false, true, ResultKind::Escape, "』"},
                    Exit{"LeftFromTheArena", true, true, ResultKind::Escape,
                         "』のミッションクリア！"}),
    [](const auto& info) { return info.param.name; });

TEST(WholeBattle, AnEmptyPartyCanOnlyLeave) {
  TestBattle game({.units = 0});
  game.player.begin();
  // The finger stays down for five seconds, yet without units the leader must not move from the
  // centre.
  game.down({600, 200});
  game.wait(5s);
  EXPECT_EQ(game.text("breadCountLabel"), "０個");
  EXPECT_EQ(game.find("field.leaderBread").position(), stageCentre);
  game.player.leave();
  game.player.closeResult();
  EXPECT_EQ(game.nextScene(), SceneId::Increase);
}

}  // namespace
}  // namespace tolvane
