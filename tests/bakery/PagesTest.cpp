/*
 * Moves between the bakery's three pages, which lie in the order Field, Oven, Kitchen, and opens
 * the panels above them. Swipes, arrows and panels all shift the same parts of the scene. Tests
 * therefore record the settled positions with layoutOf and expect exactly these again after each
 * move. Touches are checked through pointOf, which finds nothing while a control is out of reach.
 */
#include "Bakery.h"

namespace tolvane {
namespace {

// Parts that move with the page or a panel; comparing them exactly reveals an animation that
// stopped short.
std::vector<Point> layoutOf(Bakery& game) {
  std::vector<Point> places;
  for (const auto* path : {"backgroundForIncrease", "harvestScene", "production", "flourMater",
                           "powerUpScene", "breadDetailView", "selectedButtonMark"}) {
    places.push_back(game.find(path).position());
  }
  return places;
}

TEST(Pages, ASwipeTurnsThePageOnlyBeyondItsThreshold) {
  struct Case {
    Page from;
    double distance;
    Page to;
  };
  using enum Page;
  // Oven and Field are parted by more than 80, Oven and Kitchen by more than 228. A swipe to the
  // right leads towards Field, and the outer pages ignore swipes past the end.
  for (const Case& test : {Case{Oven, 80, Oven},
                           {Oven, 81, Field},
                           {Field, -80, Field},
                           {Field, -81, Oven},
                           {Field, 300, Field},
                           {Oven, -228, Oven},
                           {Oven, -229, Kitchen},
                           {Kitchen, 228, Kitchen},
                           {Kitchen, 229, Oven},
                           {Kitchen, -300, Kitchen}}) {
    SCOPED_TRACE(test.distance);
    Bakery game;
    game.player.turnTo(test.to);
    // The expected layout comes from turning the page the ordinary way, before going back to the
    // start.
    const auto settled = layoutOf(game);
    game.player.turnTo(test.from);
    game.events();

    game.swipe(test.distance);
    EXPECT_EQ(game.page(), test.to);
    EXPECT_EQ(layoutOf(game), settled);
    // Settling back on the same page is silent.
    EXPECT_EQ(game.sounds().size(), test.from == test.to ? 0u : 1u);
  }
}

TEST(Pages, ASwipeThatIsBrokenOffOrTurnsBackSettles) {
  Bakery game;
  for (const Page page : {Page::Field, Page::Oven, Page::Kitchen}) {
    game.player.turnTo(page);
    const auto settled = layoutOf(game);
    game.down({420, 180});
    game.move({480, 180});
    game.move({360, 180});
    // The touch is taken away without being lifted, which must put the page back as well.
    game.stage().finger().cancel();
    game.wait(300ms);
    EXPECT_EQ(layoutOf(game), settled);
  }

  const auto kitchen = layoutOf(game);
  game.down({420, 180});
  // Goes 100 to the right, towards Oven, then ends 220 left of the start, so the page must stay.
  game.move({520, 180});
  game.move({200, 180});
  game.up({200, 180});
  game.wait(300ms);
  EXPECT_EQ(layoutOf(game), kitchen);
}

TEST(Pages, ArrowsLeadToTheNeighboursAndNothingIsHeardDuringAMove) {
  Bakery game;
  game.tap("doubleArrow1");
  // Both taps fall into the move towards Field and must not redirect it.
  game.tap("processButton");
  game.tap("publishButton");
  game.wait(300ms);
  EXPECT_EQ(game.page(), Page::Field);
  EXPECT_FALSE(game.main().isSwitching());
  // An outer page has no arrow towards the side where no page follows.
  EXPECT_FALSE(game.shown("doubleArrow1"));

  for (const Page next : {Page::Oven, Page::Kitchen}) {
    game.tap("doubleArrow0");
    game.wait(300ms);
    EXPECT_EQ(game.page(), next);
  }
  EXPECT_FALSE(game.shown("doubleArrow0"));
}

TEST(Pages, NothingOfANeighbourShowsAndNoControlLiesUnderTheBanner) {
  for (const auto& [width, height] : {std::pair{640, 960}, {1080, 2340}, {768, 1024}}) {
    Bakery game([](SaveData& save) { save.stockBreads[0] = 100; }, onScreenOf(width, height));
    // The lowest 100 units of the view belong to the banner, on each screen shape.
    const double banner = game.stage().view().bottom() - 100;
    for (const Page page : {Page::Kitchen, Page::Field, Page::Oven}) {
      game.player.turnTo(page);
      EXPECT_EQ(game.shown("harvestScene"), page == Page::Field);
      EXPECT_EQ(game.shown("powerUpScene"), page == Page::Kitchen);
      EXPECT_EQ(game.pointOf("breadTray1").has_value(), page == Page::Oven);
      // On other pages the oven's button waits below 1060, out of the page's area.
      EXPECT_EQ(game.find("production").bounds().top < 1060, page == Page::Oven);
      for (DisplayObject* control : game.targets()) {
        const Rect bounds = control->stageBounds();
        // The scene itself spans everything, and what starts below 1060 is parked for another
        // page, so neither counts.
        if (control == &game.scene() || bounds.top > 1060) continue;
        EXPECT_LE(bounds.bottom(), banner) << game.pathOf(*control);
      }
    }
  }
}

TEST(Panels, BlockThePagesUntilTheyCloseAndGoBackWhereTheyCameFrom) {
  for (const auto& [opener, panel] : {std::pair{"settingButton", std::string("optionView")},
                                      {"breadDetailView.detailButton", "breadDetailView"}}) {
    Bakery game;
    game.player.turnTo(Page::Kitchen);
    const auto settled = layoutOf(game);
    game.tap(opener);
    game.wait(600ms);
    // From Kitchen 300 is past the threshold of 228, so only the open panel holds the page; the
    // same swipe turns it once the panel is closed.
    game.swipe(300);
    EXPECT_EQ(game.find(panel).x, 320);
    EXPECT_FALSE(game.pointOf("productButton"));

    game.tap(panel + ".closeButton");
    game.wait(600ms);
    EXPECT_EQ(layoutOf(game), settled);
    game.swipe(300);
    EXPECT_EQ(game.page(), Page::Oven);
  }
}

TEST(Panels, NothingOpensBesideTheSettingsWhileTheySlide) {
  Bakery game;
  game.tap("settingButton");
  EXPECT_FALSE(game.pointOf("breadDetailView.detailButton"));
  game.wait(300ms);
  game.tap("optionView.closeButton");
  EXPECT_FALSE(game.pointOf("optionView.closeButton")) << "a second tap would put off the end";
  game.wait(450ms);
  // Closing takes between 450 and 550 milliseconds, and until its end the other panel stays out of
  // reach.
  EXPECT_FALSE(game.pointOf("breadDetailView.detailButton"));
  game.wait(100ms);
  EXPECT_TRUE(game.pointOf("breadDetailView.detailButton"));
}

TEST(Panels, NoneOpensOnTheWayToAReveal) {
  Bakery game([](SaveData& save) {
    save.releaseBreads[2] = true;
    save.releaseAnimation = {1};
  });
  game.wait(600ms);
  game.tap("newBreadAlertView.closeButton");
  EXPECT_TRUE(game.waitUntil([&] { return game.pointOf("settingButton").has_value(); }));
  // At the first moment when the settings can be touched, the reveal must already be done and its
  // entry removed.
  EXPECT_THAT(game.save().releaseAnimation, IsEmpty());
}

TEST(Panels, TheAppWallCoversEveryPageUntilItIsClosed) {
  Bakery game;
  for (const Page page : {Page::Field, Page::Kitchen, Page::Oven}) {
    game.player.turnTo(page);
    game.events();
    game.tap("myAppButton");
    EXPECT_THAT(game.sounds(), ElementsAre("ButtonSound"));
    // The scene as a whole is out of reach, not just single buttons.
    EXPECT_FALSE(game.pointOf("/increaseScene"));

    game.tap("/ad_appJisha.close_btn");
    game.wait(300ms);
    EXPECT_TRUE(game.pointOf("publishButton"));
    EXPECT_EQ(game.page(), page);
  }
}

}  // namespace
}  // namespace tolvane
