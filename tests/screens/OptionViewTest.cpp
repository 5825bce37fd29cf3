/*
 * Tests the settings panel: its records, its two switches, the review link and the story replays.
 * Most tests open it from the bakery, tap an icon and then compare the picture, the stored save
 * and the logged events. Reading the events also empties the log, so a test reads them once
 * beforehand to see just what its own tap caused.
 */
#include <gmock/gmock.h>

#include "support/StoryReader.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The bakery with its settings panel open.
struct OpenPanel : TestGame {
  explicit OpenPanel(const Prepare& prepare = {}, Launch launch = {})
      : TestGame(SceneId::Increase, prepare, std::move(launch)) {
    tap("settingButton");
    // Gives the panel time to open before its icons are tapped.
    wait(600ms);
    events();
  }
};

TEST(OptionView, ShowsTheRecordsAsTheyAreWhenItOpens) {
  TestGame game(SceneId::Increase, [](SaveData& save) {
    save.releaseBreads[2] = save.releaseBreads[9] = true;
    save.totalBakedBreadCount = 1200;
  });
  // Baking one more after loading takes the total from 1200 to 1201, which proves that the panel
  // reads the current numbers when it opens. One kind besides the two set here is already
  // unlocked, hence 3 of 9.
  game.tap("production");
  game.tap("settingButton");

  EXPECT_EQ(game.text("optionView.breadKind.breadKindText"), "３/９");
  EXPECT_EQ(game.text("optionView.totalBakedBread.totalBreadText"), "１２０１　個");
}

TEST(OptionView, SwitchesAreShownAndStoredAtOnce) {
  OpenPanel game;
  const Clip& mute = game.find("optionView.soundSettingIcon.muteButton");
  const Clip& push = game.find("optionView.pushAlertSettingIcon.onoffButton");
  // The frames run opposite ways: with everything on, the mute button shows frame 1 and the push
  // button frame 2. The stored flags are negative, so true means off.
  EXPECT_EQ(mute.currentFrame(), 1);
  EXPECT_EQ(push.currentFrame(), 2);

  game.tap("optionView.soundSettingIcon");
  EXPECT_TRUE(game.stored().soundNg);
  EXPECT_EQ(mute.currentFrame(), 2);

  game.events();
  game.tap("optionView.pushAlertSettingIcon");
  // Sound is switched off at this point, yet the tap is still logged, and as the single event.
  EXPECT_THAT(game.events(), ElementsAre(Event{Event::Kind::Sound, "ButtonSound", 0}));
  EXPECT_TRUE(game.stored().pushNg);
  EXPECT_EQ(push.currentFrame(), 1);

  game.tap("optionView.soundSettingIcon");
  EXPECT_FALSE(game.stored().soundNg);
  EXPECT_EQ(mute.currentFrame(), 1);
}

TEST(OptionView, LeadsToTheReviewPage) {
  OpenPanel game({}, {.options = {.apiHost = "api.test"}});
  game.tap("optionView.reviewIcon");
  EXPECT_THAT(game.events().back().subject, HasSubstr("/review.php"));
}

TEST(OptionView, EitherReplayFromEitherSceneIsToldWholeAndEndsOnTheMap) {
  for (const SceneId host : {SceneId::Increase, SceneId::StageSelect}) {
    for (const auto& [button, firstPart, lastPart] :
         {std::tuple{"opButton", "op1", "op2"}, {"edButton", "ed", "ed"}}) {
      SCOPED_TRACE(button);
      // The ending must count as seen, or its button would refuse the tap.
      TestGame game(host, [](SaveData& save) { save.ed = true; });
      game.tap("settingButton");
      game.wait(600ms);
      game.events();
      game.tap(std::string("optionView.opedButton.") + button);
      // A refusal would be heard as Boo; an accepted replay starts in silence.
      EXPECT_THAT(game.sounds(), testing::IsEmpty());
      game.awaitCurtain();
      EXPECT_TRUE(game.pointOf("skipButton"));

      std::vector<std::string> pausedIn;
      // The story waits for a touch at each pause, and the loop ends when no further pause comes.
      // The first and last clip names show that the opening ran through both its parts, while the
      // ending has just one.
      while (const Clip* story = StoryReader(game).awaitPause()) {
        pausedIn.push_back(story->name);
        game.tap(story->name);
      }
      // front and back below are undefined on an empty vector.
      ASSERT_FALSE(pausedIn.empty());
      EXPECT_EQ(pausedIn.front(), firstPart);
      EXPECT_EQ(pausedIn.back(), lastPart);
      game.awaitCurtain();
      EXPECT_EQ(game.sceneName(), "stageSelectScene");
    }
  }
}

TEST(OptionView, ReplaysTheEndingOnlyOnceItHasBeenSeen) {
  const auto* button = "optionView.opedButton.edButton";
  OpenPanel game;
  game.tap(button);
  EXPECT_NE(game.find(button).tint, ColorTransform{});
  EXPECT_THAT(game.sounds(), ElementsAre("Boo"));
  EXPECT_FALSE(game.main().isSwitching());

  // The change is made in the live save, and the scene is entered again so that the panel is built
  // from it.
  game.save().ed = true;
  game.goTo(SceneId::Increase);
  game.tap("settingButton");
  game.wait(600ms);
  EXPECT_EQ(game.find(button).tint, ColorTransform{});
}

TEST(OptionView, OnIosTheOtherIconsCloseTheGapOfThePushSwitch) {
  OpenPanel game({}, {.options = {.model = {.platform = Platform::Ios}}});
  EXPECT_FALSE(game.shown("optionView.pushAlertSettingIcon"));
  const Rect sound = game.find("optionView.soundSettingIcon").bounds();
  const Rect review = game.find("optionView.reviewIcon").bounds();
  EXPECT_NEAR(review.left - sound.right(), 24, 1);
  // The remaining gap is centred on the panel's x = 0: if sound ends at -12, review begins at 12.
  EXPECT_DOUBLE_EQ(review.left, -sound.right());
}

}  // namespace
}  // namespace tolvane
