/*
 * Reads the opening and the ending, which are clips that run by frame number and stop at pauses
 * until the player taps. Most sound checks rest on cuesOf, which walks a clip one frame at a time
 * and notes which sound falls on which frame, while StoryReader is used where only a pause or the
 * end matters. The rest covers the push explanation in front of the opening, skipping, and what is
 * remembered for the next start.
 */
#include <gmock/gmock.h>

#include "support/StoryReader.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

using namespace testing;
using Cue = std::pair<int, std::string>;

// The centre of the 640 by 960 stage.
constexpr Point middle{320, 480};

// The number is set before the change of scene, so that the opening starts as a replay, which
// leads back to the map.
void replayOpening(TestGame& game) {
  game.main().opNumber = Main::Opening::Replay;
  game.goTo(SceneId::Opening);
}

bool asksForTap(TestGame& game) {
  return std::ranges::any_of(game.every("TapSign"), &DisplayObject::shown);
}

/// Taps a story through to `lastFrame`, and gives all that sounded by itself, by frame.
std::vector<Cue> cuesOf(TestGame& game, std::string_view name, int lastFrame) {
  Clip& story = game.find(name);
  std::vector<Cue> cues;
  int pauses = 0;
  game.events();
  for (int frame = story.currentFrame() + 1; frame <= lastFrame; ++frame) {
    // The sign asking for a tap must be up exactly while the story stands still, so the two values
    // always differ.
    EXPECT_NE(asksForTap(game), story.isPlaying()) << "on " << frame - 1;
    if (!story.isPlaying()) {
      ++pauses;
      game.wait(1s);
      EXPECT_THAT(game.sounds(), IsEmpty()) << "a pause falls on the cue of " << frame - 1;
      // Reading the sound of this tap here also keeps it out of the cues.
      game.tap(middle);
      EXPECT_THAT(game.sounds(), ElementsAre("ButtonSound"));
    }
    const int before = story.currentFrame();
    // Waits for the frame to change before reading sounds, so that each sound is filed under the
    // frame that started it. Two sounds on one frame give two cues.
    EXPECT_TRUE(game.waitUntil([&] { return story.currentFrame() != before; }));
    for (const std::string& sound : game.sounds()) cues.emplace_back(frame, sound);
  }
  // Makes sure that the pause checks above really ran.
  EXPECT_GE(pauses, 5);
  return cues;
}

TEST(Opening, ANewPlayerGetsToTheBakeryByTouchAndIsNotToldAgain) {
  TestGame game;
  StoryReader(game).beginNewGame();

  EXPECT_EQ(game.sceneName(), "increaseScene");
  std::vector<std::string> music = game.sounds();
  // Keeps only the three music names, in order, because the taps and effects on the way would fill
  // the list.
  std::erase_if(music,
                [](const auto& s) { return s != "E4Sound" && s != "E1Sound" && s != "TitleBGM"; });
  EXPECT_THAT(music, ElementsAre("E4Sound", "E1Sound", "TitleBGM", "E1Sound"));

  game.restart();
  game.awaitCurtain();
  EXPECT_EQ(game.sceneName(), "titleScene");
}

TEST(Opening, ThePushExplanationHoldsTheStoryBackUntilItIsClosed) {
  for (const Platform platform : {Platform::Android, Platform::Ios}) {
    TestGame game(Launch{.options = {.model = {.platform = platform}}});
    game.awaitCurtain();
    EXPECT_EQ(game.text("pushAlertView.pushAlertText").find("「記録」") != std::string::npos,
              platform == Platform::Android);
    // While the explanation is open the story can be neither touched nor skipped, and it waits on
    // frame 1 without a sound.
    EXPECT_FALSE(game.pointOf("op1"));
    EXPECT_FALSE(game.shown("skipButton"));
    game.wait(5s);
    EXPECT_EQ(game.find("op1").currentFrame(), 1);
    EXPECT_THAT(game.sounds(), IsEmpty());

    game.tap("pushAlertView.closeButton");
    EXPECT_THAT(game.sounds(), ElementsAre("ButtonSound", "E4Sound"));
    EXPECT_TRUE(game.find("op1").isPlaying());
    EXPECT_TRUE(game.stored().pushFlg);
    EXPECT_FALSE(game.shown("overlay"));
  }
}

TEST(Opening, AnExplanationLeftOpenForLongComesBackBeforeTheSecondPart) {
  TestGame game;
  game.awaitCurtain();
  game.deactivate();
  // Fifteen minutes away bring the game to the title. The tap there leads to the second part,
  // where the explanation must come first again and op1 no longer exists.
  game.jump(15min);
  game.activate();
  game.awaitCurtain();
  game.tap("touchLayer");
  game.awaitCurtain();
  game.events();

  game.tap("pushAlertView.closeButton");
  EXPECT_THAT(game.sounds(), ElementsAre("ButtonSound", "E1Sound"));
  EXPECT_EQ(game.lookUp("op1"), nullptr);
  StoryReader(game).readToEnd();
  EXPECT_EQ(game.sceneName(), "increaseScene");
}

TEST(Opening, AReplayTellsBothPartsWithTheirSoundsAndLeadsToTheMap) {
  TestGame game(SceneId::Title);
  replayOpening(game);

  EXPECT_THAT(cuesOf(game, "op1", 514),
              ElementsAre(Cue{200, "E13Sound"}, Cue{237, "E13Sound"}, Cue{391, "E1Sound"}));
  EXPECT_FALSE(game.pointOf("op1"));
  EXPECT_THAT(cuesOf(game, "op2", 674),
              ElementsAre(Cue{81, "E2Sound"}, Cue{81, "E3Sound"}, Cue{191, "E16Sound"},
                          Cue{256, "E2Sound"}, Cue{256, "E3Sound"}, Cue{487, "E8Sound"}));
  game.awaitCurtain();
  EXPECT_EQ(game.sceneName(), "stageSelectScene");
}

TEST(Opening, ATapInAnyCornerCountsOnceAndOnlyAtAPause) {
  TestGame game(SceneId::Title);
  replayOpening(game);
  // Each corner lies 99 units outside the 640 by 960 stage, so the touch area must reach beyond
  // it. The second tap comes when the story is already running and must have no effect.
  for (const Point corner : {Point{-99, -99}, {739, -99}, {-99, 1059}, {739, 1059}}) {
    const Clip* story = StoryReader(game).awaitPause();
    ASSERT_NE(story, nullptr);
    game.events();
    game.tap(corner);
    game.tap(corner);
    EXPECT_TRUE(story->isPlaying());
    EXPECT_THAT(game.sounds(), ElementsAre("ButtonSound"));
  }
}

TEST(Opening, AReplayCanBeSkipped) {
  TestGame game(SceneId::Title);
  replayOpening(game);
  game.events();
  game.tap("skipButton");
  EXPECT_THAT(game.sounds(), ElementsAre("ButtonSound"));
  game.awaitCurtain();
  EXPECT_EQ(game.sceneName(), "stageSelectScene");
}

TEST(Ending, RestsOnItsLastPageAndCanBeSkippedOnlyOnceSeen) {
  TestGame game(SceneId::Ending);
  EXPECT_THAT(game.sounds(), Contains("E4Sound"));
  EXPECT_FALSE(game.shown("skipButton"));
  // Seeing the ending is noted as soon as it begins. The skip button is still hidden on this first
  // visit and works on the next one.
  EXPECT_TRUE(game.save().ed);

  EXPECT_THAT(cuesOf(game, "ed", 418), ElementsAre(Cue{190, "E6Sound"}));
  // Without a tap the last page stays at frame 418 and does not leave by itself.
  game.wait(5s);
  EXPECT_EQ(game.find("ed").currentFrame(), 418);
  StoryReader(game).readToEnd();
  EXPECT_EQ(game.sceneName(), "stageSelectScene");

  game.goTo(SceneId::Ending);
  game.events();
  game.tap("skipButton");
  EXPECT_THAT(game.sounds(), IsEmpty());
  game.awaitCurtain();
  EXPECT_EQ(game.sceneName(), "stageSelectScene");
}

TEST(Ending, CutsOffAShimmerThatStillSoundsAfterTheSunrise) {
  // The sound is started one frame earlier by hand and is recorded as E6Sound. On frame 294 it is
  // still alive and is heard again on the return, while frame 295 silences it.
  for (const auto& [frame, cutOff] : {std::pair{294, false}, {295, true}}) {
    TestGame game(SceneId::Ending);
    Clip& story = game.find("ed");
    story.gotoAndPlay(frame - 1);
    game.main().soundMaster.playSE("shineSound");
    game.waitFrames(1);
    ASSERT_EQ(story.currentFrame(), frame);

    // Only what is still sounding is heard again after an interruption.
    game.deactivate();
    game.events();
    game.activate();
    EXPECT_EQ(std::ranges::count(game.sounds(), "E6Sound"), cutOff ? 0 : 1);
  }
}

}  // namespace
}  // namespace tolvane
