/*
 * Plays the bakery with random taps and swipes from fixed seeds, so that a failure can be repeated
 * from its seed, then checks that no bread went missing and that the game still answers. Both
 * tests loop over fiddle, and closeWhatIsOpen clears the windows it left behind before the closing
 * checks.
 */
#include <numeric>

#include "Bakery.h"

namespace tolvane {
namespace {

// A bread that comes out of baking counts on both sides and cancels out, which leaves the stock
// the save began with: 600 in the first test.
int breadsNotFromTheOven(const SaveData& save) {
  return std::reduce(save.stockBreads.begin(), save.stockBreads.end()) +
         std::reduce(save.cookingBreads.begin(), save.cookingBreads.end()) -
         save.totalBakedBreadCount;
}

/// Taps where any control is, covered or not, or swipes from there, often without a pause.
void fiddle(Bakery& game, Random& random) {
  auto controls = descendants(game.scene());
  std::erase_if(controls, [](const DisplayObject* control) {
    return !control->listensForTouch() || !onScreen(*control);
  });
  const Point start = controls.at(random.below(controls.size()))->stageBounds().centre();
  // Something may lie over the chosen control, so the exits are compared with what the finger
  // would really hit.
  const DisplayObject* touched = game.stage().finger().targetAt(start);
  for (const auto* exit : {"publishButton", "myAppButton", "optionView.opedButton.opButton"}) {
    if (touched == game.lookUp(exit)) return;
  }
  const Point end = start + Point{random.below(5) == 0 ? random.between(-400, 400) : 0, 0};
  game.down(start);
  game.move(end);
  game.up(end);
  game.wait(random.below(5) * 60ms);
}

void closeWhatIsOpen(Bakery& game) {
  // Closing one window can uncover another, so the scene is walked afresh in each round.
  for (int round = 0; round < 5; ++round) {
    game.wait(1s);
    for (DisplayObject* control : descendants(game.scene())) {
      const std::string& name = control->name;
      if (name != "closeButton" && name != "cancelButton" && name != "noButton") continue;
      if (const auto point = pointOf(*control)) game.tap(*point);
    }
  }
}

TEST(RoughHandling, LosesNoBreadAndLeavesTheBakeryUsable) {
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    Bakery game([](SaveData& save) {
      save.inductionReview = false;
      save.money = 5000;
      save.stockBreads[0] = 600;
      save.releaseBreads.fill(true);
      save.releaseAnimation = {1, 3};
      save.releaseStageAnimation = {0};
    });
    Random random(seed);
    for (int move = 0; move < 600; ++move) fiddle(game, random);
    EXPECT_EQ(breadsNotFromTheOven(game.stored()), 600);

    closeWhatIsOpen(game);
    game.player.turnTo(Page::Kitchen);
    closeWhatIsOpen(game);
    EXPECT_THAT(game.stored().releaseAnimation, IsEmpty());
    EXPECT_TRUE(game.pointOf("breadDetailView.detailButton"));
    EXPECT_TRUE(game.pointOf("publishButton"));
    game.swipe(300);
    EXPECT_EQ(game.page(), Page::Oven);
  }
}

TEST(RoughHandling, NeverStrandsTheTutorial) {
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    Bakery game([](SaveData& save) { save.tutorial = false; });
    Random random(seed);
    // The number of moves varies with the seed: 100 for seed 0, 1200 for seed 11.
    for (int move = 0; move < 100 + 100 * seed; ++move) fiddle(game, random);
    closeWhatIsOpen(game);
    game.player.followTutorial();
    EXPECT_EQ(game.stored().stockBreads[1], 25);
  }
}

}  // namespace
}  // namespace tolvane
