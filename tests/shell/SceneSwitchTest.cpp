/*
 * Steps the game frame by frame through scene changes and checks when the old scene goes, when the
 * new one is built and started, and when the loading curtain clears. Requests go through the main
 * object, while the fixture counts frames and collects events in order. Later tests cover what
 * hangs on entering the title: the full-screen ad and the report of an installation.
 */
#include "ShellTest.h"
#include "services/VideoRewardsPlusAdxOnly.h"
#include "services/Zengamen.h"

namespace tolvane {
namespace {

using namespace testing;
using SceneSwitch = ShellTest;

TEST_F(SceneSwitch, RemovesAtOnceSwapsBehindTheCurtainAndStartsAsItOpens) {
  enter(SceneId::Increase);
  // A weak pointer doesn't keep the scene alive, so it can show that the swap released the last
  // owner.
  const std::weak_ptr<Scene> left = share(game.scene());
  main().videoRewards->inter_check_flg = false;
  main().setFrameRate(0);

  main().toStageSelect();
  EXPECT_THAT(happened(), ElementsAre("remove increaseScene"));
  EXPECT_EQ(game.stage().frameRate(), 24);
  EXPECT_EQ(loading().position(), (Point{320, 480}));
  EXPECT_TRUE(loading().visible);

  EXPECT_EQ(framesUntilSwap(), 8);
  EXPECT_TRUE(left.expired());
  EXPECT_EQ(main().children().back().get(), &loading());
  EXPECT_EQ(loading().currentFrame(), 11);

  // 8 frames to the swap and 5 more to the start make the 13 that a later test counts for a fresh
  // request.
  EXPECT_EQ(framesUntilStart(), 5);
  EXPECT_THAT(happened(), ElementsAre("build", "start stageSelectScene"));
  EXPECT_TRUE(main().videoRewards->inter_check_flg);
  EXPECT_EQ(framesUntil([this] { return !loading().visible; }), 8);
  EXPECT_EQ(loading().x, -3000);
}

TEST_F(SceneSwitch, EachStageHasItsSceneAndAnyOtherIndexTheFirst) {
  for (const auto& [index, name] : {std::pair{1, "secondFieldScene"},
                                    {15, "firstFieldScene"},
                                    {14, "fifteenFieldScene"},
                                    {-1, "firstFieldScene"}}) {
    main().toField(index);
    game.awaitStart();
    EXPECT_EQ(game.sceneName(), name);
  }
}

TEST_F(SceneSwitch, ASecondRequestOnAnyFrameStartsAfreshAndWins) {
  for (int delay = 0; delay < 13; ++delay) {
    SCOPED_TRACE(delay);
    enter(SceneId::Increase);
    main().toEnding();
    game.waitFrames(delay);
    main().toStageSelect();
    EXPECT_EQ(framesUntilStart(), 13);
    std::vector<std::string> expected{"remove increaseScene", "build", "start stageSelectScene"};
    // From the eighth frame on the ending has already been built, though not started, so a second
    // build follows. The ending's start must not appear at any delay.
    if (delay >= 8) expected.insert(expected.begin() + 1, "build");
    EXPECT_EQ(happened(), expected);
  }
}

TEST_F(SceneSwitch, ASlowDeviceGetsItsSceneAfterFiveSeconds) {
  for (const auto& [rate, frames] : {std::pair{20, 5}, {10, 50}}) {
    enter(SceneId::Increase);
    main().toStageSelect();
    // Set after the request, which itself sets the rate to 24. At 10 frames per second five
    // seconds pass in 50 frames, while a rate of 20 still needs just the usual 5.
    game.stage().setFrameRate(rate);
    framesUntilSwap();
    EXPECT_EQ(framesUntilStart(), frames) << rate;
  }
}

TEST_F(SceneSwitch, StandsStillInTheBackgroundAndSettlesAnewAfterIt) {
  framesUntilSwap();
  game.deactivate();
  // Far longer than the five seconds after which a slow device gets its scene, so background time
  // would show as an early start if it counted.
  game.wait(60s);
  EXPECT_THAT(happened(), ElementsAre("build"));
  game.activate();
  EXPECT_EQ(framesUntilStart(), 10);
}

TEST_F(SceneSwitch, OnlyTheFirstTitleBringsTheFullScreenAdAndLeavingTakesItAway) {
  game.save().op = true;
  main().toTitle();
  game.awaitStart();
  EXPECT_TRUE(main().ad_jisha_zengamen_check());

  main().toTitle();
  EXPECT_FALSE(main().ad_jisha_zengamen_check());
  EXPECT_EQ(main().ad_zengamen->x, -3000);
  game.awaitStart();
  EXPECT_FALSE(main().ad_jisha_zengamen_check());
}

TEST_F(SceneSwitch, ATitleBeforeTheOpeningWasSeenUsesUpTheAdsTurn) {
  // The first round uses up the one turn without showing the ad, so the second finds none left
  // although op is now set.
  for (const bool seen : {false, true}) {
    game.save().op = seen;
    main().toTitle();
    game.awaitStart();
    EXPECT_FALSE(main().ad_jisha_zengamen_check());
  }
}

TEST_F(SceneSwitch, EveryTitleReportsTheInstallationUntilThatHasSucceeded) {
  const auto reportsAt = [this](SceneId scene) {
    game.goTo(scene);
    return std::ranges::count_if(requests(), [](const std::string& address) {
      return address.starts_with("http://api.invalid/install/tolvane_install.php");
    });
  };
  EXPECT_EQ(reportsAt(SceneId::Increase), 0);
  EXPECT_EQ(reportsAt(SceneId::Title), 1);
  EXPECT_EQ(reportsAt(SceneId::Title), 1);
  // Until this is set a second title reports again; from here on a title sends nothing.
  game.save().install = 1;
  EXPECT_EQ(reportsAt(SceneId::Title), 0);
}

}  // namespace
}  // namespace tolvane
