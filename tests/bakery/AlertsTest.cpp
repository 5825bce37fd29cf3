/*
 * Plays the alerts that greet a player in the bakery after stages or breads were released. The
 * save lists what is still to be announced, and each test closes the alerts in turn, waiting out
 * their animations. What remains in the stored lists afterwards shows which announcements are
 * done.
 */
#include "Bakery.h"

namespace tolvane {
namespace {

TEST(Alerts, TheFirstClearLeadsFromTheHarvestCardThroughBothAlertsToTheReveal) {
  Bakery game([](SaveData& save) {
    // An entry n announces stage n + 1, so 0 leads to StageIcon1. Likewise the 1 in
    // releaseAnimation leads to bread 2.
    save.releaseStageAnimation = {0};
    save.releaseAnimation = {1};
    save.releaseBreads[2] = true;
  });
  EXPECT_TRUE(game.shown("tutorialView.harvestButton"));
  EXPECT_TRUE(game.shown("processButton.badge"));
  // The stage stays listed while the harvest card still covers its alert.
  EXPECT_THAT(game.save().releaseStageAnimation, ElementsAre(0));

  game.tap("tutorialView.closeButton");
  game.wait(600ms);
  EXPECT_EQ(game.find("newStageAlertView.stageIcon").className(), "StageIcon1");
  EXPECT_EQ(game.text("newStageAlertView.stageNameText"), game.main().bossNameTextArray[1]);

  game.tap("newStageAlertView.closeButton");
  game.wait(1100ms);
  EXPECT_TRUE(game.shown("publishButton.badge"));
  EXPECT_EQ(game.find("newBreadAlertView.breadNameList").currentFrame(), 2);

  game.tap("newBreadAlertView.closeButton");
  game.wait(1s);
  EXPECT_EQ(game.page(), Page::Kitchen);
  EXPECT_FALSE(game.pointOf("productButton")) << "the reveal takes every touch";

  game.wait(2s);
  EXPECT_THAT(game.sounds(), ElementsAre("NewStageSound", "Cancel", "NewStageSound", "Cancel",
                                         "MovePageSound", "ShutterSound"));
  EXPECT_THAT(game.stored().releaseAnimation, IsEmpty());
  EXPECT_THAT(game.stored().releaseStageAnimation, IsEmpty());
  game.player.openPopup(2);
  EXPECT_TRUE(game.pointOf(popup + "decideButton"));
}

TEST(Alerts, OneStageIsAnnouncedOnEachVisitHoweverItsButtonIsHammered) {
  Bakery game([](SaveData& save) { save.releaseStageAnimation = {2, 13}; });
  for (const int opened : {3, 14}) {
    game.wait(600ms);
    EXPECT_EQ(game.text("newStageAlertView.stageNameText"), game.main().bossNameTextArray[opened]);
    // The point is taken before the first tap, because pointOf finds a button only while it can be
    // touched.
    const Point button = game.pointOf("newStageAlertView.closeButton").value();
    game.events();
    for (int tap = 0; tap < 3; ++tap) game.tap(button);
    game.wait(600ms);
    EXPECT_THAT(game.sounds(), ElementsAre("Cancel"));
    EXPECT_TRUE(game.pointOf("production"));
    // Coming back starts a new visit, which announces the next stage; after 2 and 13 nothing is
    // left.
    game.goTo(SceneId::Increase);
  }
  EXPECT_FALSE(game.shown("newStageAlertView"));
}

TEST(Alerts, ARevealThatOutlivesItsVisitRemovesOnlyItsOwnKind) {
  Bakery game([](SaveData& save) {
    save.releaseBreads.fill(true);
    save.releaseAnimation = {1, 2};
  });
  game.wait(600ms);
  game.tap("newBreadAlertView.closeButton");
  game.wait(800ms);
  game.main().toStageSelect();
  // The visit ends before the reveal does, and the new entry 5 must outlast it. Emptying the whole
  // list, instead of removing 1 and 2, would lose it.
  game.save().releaseAnimation = {5};
  game.wait(3s);
  EXPECT_THAT(game.stored().releaseAnimation, ElementsAre(5));
}

}  // namespace
}  // namespace tolvane
