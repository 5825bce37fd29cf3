/*
 * Follows a scene change that is interrupted by a full-screen advert. A curtain goes up, the
 * advert plays while the stage stands still, and after the close the old scene is removed and the
 * next one built and started. The tests make an advert due, ask for a scene and count frames or
 * read the log of scene events; chudanFlg tells whether the game is held.
 */
#include "ShellTest.h"
#include "services/VideoRewardsPlusAdxOnly.h"

namespace tolvane {
namespace {

using namespace testing;

class InterstitialTest : public ShellTest {
 protected:
  // Only the interstitial gets a key, a zone and the full share; the rewarded part stays empty.
  // The second gives it time to load.
  void loadAdvert() {
    main().videoRewards->createNetwork(AdNetwork::Admob, {{}, {"key", "zone", 100}});
    game.wait(1s);
  }
  /// In the bakery, with all that an interstitial needs.
  void makeDue() {
    // The advert is loaded in the scene that will be left, and 121 seconds take the clock just
    // past the spacing of two minutes.
    enter(SceneId::Increase);
    loadAdvert();
    game.save().releaseStages[3] = true;
    game.jump(121s);
  }
  bool curtainIsUp() { return game.lookUp("/interLoadMC") != nullptr; }
  int framesUntilAdvert() {
    return framesUntil([this] { return main().videoRewards->isVideoPlaying(); });
  }
  void closeAdvert() {
    game.wait(10s);
    game.tap(game.stage().root().child("interstitial.closeButton"));
  }
};

TEST_F(InterstitialTest, RunsItsSequenceToTheFrameEachTime) {
  for (int round = 0; round < 2; ++round) {
    makeDue();
    main().toStageSelect();
    // Holding on to the curtain lets the last line look at its effect after it has left the stage.
    const auto curtain = share(game.find("/interLoadMC"));
    EXPECT_FALSE(loading().visible);
    EXPECT_EQ(framesUntil([this] { return loading().visible; }), 8);
    EXPECT_EQ(main().children().back(), curtain);

    EXPECT_EQ(framesUntilAdvert(), 19);
    EXPECT_EQ(game.stage().frameRate(), 0);
    EXPECT_EQ(loading().currentFrame(), 10);
    closeAdvert();

    // From the close to the start of the next scene it takes 20 + 1 + 9 = 30 frames.
    EXPECT_EQ(framesUntil([&] { return curtain->currentFrame() == 12; }), 20);
    EXPECT_THAT(happened(), ElementsAre("remove increaseScene"));
    EXPECT_EQ(framesUntilSwap(), 1);
    EXPECT_EQ(framesUntilStart(), 9);
    EXPECT_FALSE(curtainIsUp());
    EXPECT_FALSE(curtain->child("_mc._effectMC").isPlaying());
  }
}

// An uncleared player needs 900'000 ms of play in all: 779'000 + 121'000 just reaches it and
// 778'999 falls one short. The spacing differs, as exactly 120 seconds are not enough.
TEST_F(InterstitialTest, NeedsAnAdvertItsSpacingAndASettledPlayerAndNoTitle) {
  using enum SceneId;
  const struct {
    bool loaded;
    std::chrono::seconds sinceLaunch;
    double earlierPlay;
    bool cleared;
    SceneId from, to;
    bool shows;
  } cases[] = {
      {true, 121s, 0, true, Increase, StageSelect, true},
      {true, 120s, 900'000, true, Increase, StageSelect, false},
      {false, 121s, 0, true, Increase, StageSelect, false},
      {true, 121s, 779'000, false, Increase, StageSelect, true},
      {true, 121s, 778'999, false, Increase, StageSelect, false},
      {true, 121s, 0, true, Title, Increase, false},
      {true, 121s, 0, true, Opening, Title, false},
  };
  for (const auto& row : cases) {
    game.restart();
    const auto launched = game.clock().wall();
    enter(row.from);
    if (row.loaded) loadAdvert();
    game.save().interTimeNum = row.earlierPlay;
    game.save().releaseStages[3] = row.cleared;
    // Entering and loading have used up time, so this jumps only the rest, to stand exactly
    // sinceLaunch after the launch.
    game.jump(launched + row.sinceLaunch - game.clock().wall());
    main().toScene(row.to);
    EXPECT_EQ(curtainIsUp(), row.shows) << &row - cases;
  }
}

// Each launch adds its own 200 seconds, and the 24 hours between the launches add nothing.
TEST_F(InterstitialTest, ThePlayTimeAddsUpAcrossLaunchesButNotBetweenThem) {
  for (const double total : {200'000, 400'000}) {
    const auto launched = game.clock().wall();
    loadAdvert();
    game.jump(launched + 200s - game.clock().wall());
    main().toIncrease();
    main().toStageSelect();
    game.restart(Harness::Ending::Quit, 24h);
    EXPECT_EQ(game.save().interTimeNum, total);
  }
}

TEST_F(InterstitialTest, ARequestOnAnyFrameOfTheSequenceStillArrives) {
  // The sequence after the close lasts 30 frames, so these delays cover all of it and a few frames
  // beyond.
  for (int delay = 0; delay < 35; ++delay) {
    SCOPED_TRACE(delay);
    game.restart();
    makeDue();
    main().toStageSelect();
    framesUntilAdvert();
    closeAdvert();
    game.waitFrames(delay);
    main().toEnding();
    game.awaitCurtain();
    EXPECT_EQ(happened().back(), "start endingScene");
    EXPECT_FALSE(curtainIsUp());
  }
}

TEST_F(InterstitialTest, OnlyItsCloseResumesTheGameAndAfterFifteenMinutesAtTheTitle) {
  makeDue();
  main().toStageSelect();
  framesUntilAdvert();
  game.wait(1s);
  game.jump(15min);
  game.deactivate();
  game.activate();
  // Returning to the app does not release the game while the advert is still up.
  EXPECT_TRUE(main().chudanFlg);

  game.tap(game.stage().root().child("interstitial.closeButton"));
  game.awaitStart();
  // The stage selection asked for earlier is never built; the title takes its place.
  EXPECT_THAT(happened(), ElementsAre("remove increaseScene", "build", "start titleScene"));
}

}  // namespace
}  // namespace tolvane
