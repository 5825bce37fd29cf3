/*
 * Plays the bakery's tutorial from a save that has not finished it, with a simulated player that
 * goes where it is led. The tests vary the screen size, kill the game midway, try controls that
 * are not lit, and pass too few breads. Runs that reach the end share expectFinished, which reads
 * the stored save before it waits for the departure to the stage selection.
 */
#include "Bakery.h"

namespace tolvane {
namespace {

void newGame(SaveData& save) {
  save.tutorial = false;
}

void expectFinished(Bakery& game) {
  EXPECT_TRUE(game.stored().tutorial);
  EXPECT_EQ(game.stored().stockBreads[0], 0);
  EXPECT_EQ(game.stored().stockBreads[1], 25);
  EXPECT_EQ(game.stored().flour, 0);
  game.awaitStart();
  EXPECT_EQ(game.sceneName(), "stageSelectScene");
}

TEST(Tutorial, ThePointerAloneLeadsToTheDepartureOnEveryScreen) {
  for (const auto& [width, height] :
       {std::pair{640, 960}, {640, 1136}, {1080, 2340}, {768, 1024}}) {
    SCOPED_TRACE(height);
    Bakery game(newGame, onScreenOf(width, height));
    game.player.followTutorial();
    expectFinished(game);
  }
}

TEST(Tutorial, CanBeFinishedAfterAKillAtAnyStep) {
  // Each move of the player's is a moment to be killed at; the return is at once or much later.
  for (int moves = 1;; ++moves) {
    SCOPED_TRACE(moves);
    Bakery game(newGame);
    game.main().so.flush();
    int made = 0;
    // made counts the checks of this condition, so the player halts at check number moves + 1;
    // with moves at 1 that is the second.
    game.player.followTutorial([&] { return made++ == moves; });
    // The tutorial was finished before the halt came, so no later step is left to try.
    if (game.save().tutorial) break;
    game.comeBack(moves % 2 ? 0s : 600s);
    game.player.followTutorial();
    expectFinished(game);
  }
}

TEST(Tutorial, OnlyWhatItPointsAtCanBeTouched) {
  Bakery game(newGame);
  const auto expectOnly = [&](std::string_view lit) {
    for (const std::string_view control :
         {"production", "harvestButton", "processButton", "publishButton", "settingButton",
          "myAppButton", "doubleArrow1", "breadDetailView.detailButton",
          "powerUpScene.powerUpButton0"}) {
      // This checks both ways: the lit control must be touchable and the others must not be.
      EXPECT_EQ(game.pointOf(control).has_value(), control == lit) << control << " beside " << lit;
    }
    const Page page = game.page();
    game.swipe(300);
    EXPECT_EQ(game.page(), page);
  };
  expectOnly("production");
  game.player.bake(25);
  game.wait(3s);
  expectOnly("processButton");
  game.player.turnTo(Page::Kitchen);
  game.wait(3s);
  expectOnly("powerUpScene.powerUpButton0");
  game.player.followTutorial([&] { return game.shown("tutorialView"); });
  expectOnly("publishButton");
}

TEST(Tutorial, InsistsOnAllTwentyFiveAndPointsAgainAfterACancel) {
  Bakery game([](SaveData& save) {
    newGame(save);
    save.flour = 0;
    save.stockBreads[0] = 25;
  });
  // One short of the 25 is refused with a sound, and nothing is booked as cooking.
  game.player.process(1, 24);
  EXPECT_EQ(game.sounds().back(), "Boo");
  EXPECT_EQ(game.save().cookingBreads[0], 0);
  EXPECT_FALSE(game.pointOf(popup + "decideButton"));

  game.tap("powerUpScene.tutorialView.closeButton");
  game.tap(popup + "cancelButton");
  game.wait(600ms);
  game.player.followTutorial();
  expectFinished(game);
}

}  // namespace
}  // namespace tolvane
