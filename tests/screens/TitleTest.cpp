/*
 * Checks what each touch on the title does: the open meadow starts the game, while the logo, the
 * privacy button and the friend pop-up must not. A start is recognised by the next scene or by
 * isSwitching().
 */
#include <gmock/gmock.h>

#include "support/TestGame.h"

namespace tolvane {
namespace {

using namespace testing;

constexpr Point meadow{320, 700};

TEST(Title, ADoubleTapLeavesOnceForTheBakeryOrTheRestOfTheOpening) {
  // The saved op flag decides the way: a player who has seen the opening goes to the bakery, any
  // other to its second part. The second tap must not sound or start another change.
  for (const bool seen : {true, false}) {
    TestGame game(SceneId::Title, [&](SaveData& save) { save.op = seen; });
    EXPECT_THAT(game.sounds(), ElementsAre("TitleBGM"));
    game.tap(meadow);
    game.tap(meadow);
    EXPECT_THAT(game.sounds(), ElementsAre("ButtonSound"));
    game.awaitCurtain();
    EXPECT_EQ(game.sceneName(), seen ? "increaseScene" : "openingScene");
    EXPECT_EQ(game.main().opNumber, seen ? Main::Opening::FirstPart : Main::Opening::SecondPart);
  }
}

TEST(Title, TheLogoDropsIntoViewAndSettlesAfterAnyNumberOfWobbles) {
  TestGame game(SceneId::Title);
  game.wait(500ms);
  const Clip& logo = game.find("titleLogo");
  EXPECT_GE(logo.stageBounds().top, 0);

  // The taps come 150 ms apart, and after the last the logo must return to exactly upright with no
  // tilt left over.
  for (int tap = 0; tap < 3; ++tap) {
    game.tap("titleLogo");
    game.wait(150ms);
    EXPECT_NE(logo.rotation, 0);
  }
  game.wait(600ms);
  EXPECT_NEAR(logo.rotation, 0, 1e-9);
  EXPECT_FALSE(game.main().isSwitching());
}

TEST(Title, ThePrivacyButtonOnlyOpensThePolicy) {
  TestGame game(SceneId::Title, {}, {.options = {.webHost = "web.example"}});
  game.events();
  game.tap("p_btn");
  EXPECT_THAT(game.events(),
              ElementsAre(Event{Event::Kind::Browser, "http://web.example/app_p/privacy.html"}));
  EXPECT_FALSE(game.main().isSwitching());
}

TEST(Title, TheFriendPopUpIsMadeOnceAndKeepsTapsFromStartingTheGame) {
  TestGame game(SceneId::Title);
  // The second round would create another LinePop if the first were not used again.
  for (int round = 0; round < 2; ++round) {
    game.events();
    game.tap("lineBtn");
    EXPECT_THAT(game.sounds(), ElementsAre("ButtonSound", "ButtonSound"));
    game.wait(1s);
    EXPECT_FALSE(game.pointOf("touchLayer"));
    game.tap("linePop.dialogMC.backBtn");
  }
  EXPECT_THAT(game.every("LinePop"), SizeIs(1));
  EXPECT_TRUE(game.pointOf("touchLayer"));
}

}  // namespace
}  // namespace tolvane
