/*
 * Turns basic breads into other kinds in the kitchen, and raises their levels. A batch moves from
 * the basic stock into cookingBreads, waits out its time even while the game is closed, and joins
 * the stock of its kind when collected. Kind n is stockBreads[n] but cookingBreads[n - 1] and
 * cookWaitingTimes[n - 1], since the basic bread at 0 is not cooked. The tests drive this through
 * BakeryPlayer and compare labels, sounds and the stored save.
 */
#include "Bakery.h"

namespace tolvane {
namespace {

const std::string jam = BakeryPlayer::buttonOf(1);
const std::string timer = ".animationSimbol.scrollLabel.timerLabel";
const std::string levelUp = popup + "levelUpView.";

// Enough basic breads for any batch the picker allows, and every kind released.
void wellStocked(SaveData& save) {
  save.stockBreads[0] = 999;
  save.releaseBreads.fill(true);
}

TEST(Kitchen, ABatchCountsDownOnAnyPageAndIsCollectedOnce) {
  Bakery game(wellStocked);
  game.player.process(1, 62);
  EXPECT_EQ(game.text(jam + ".breadCountLabel"), "加工中\n６２個");
  // A bread of kind 1 takes one second. 62 seconds are rounded up to two minutes, while 60 are
  // shown as seconds.
  EXPECT_EQ(game.text(jam + timer), "完成まであと\n２分");
  // The batch is paid for at once: 999 - 62.
  EXPECT_EQ(game.text("normalBreadCountLabel.normalBreadCountText"), "９３７ 個");
  EXPECT_THAT(game.every("Bread"), IsEmpty());
  game.wait(2s);
  EXPECT_EQ(game.text(jam + timer), "完成まであと\n６０秒");

  game.player.turnTo(Page::Oven);
  game.events();
  game.wait(60s);
  EXPECT_THAT(game.sounds(), Contains("FinishPowerUp").Times(1));

  game.player.turnTo(Page::Kitchen);
  // Three taps and then leaving at once must neither add the 62 twice nor lose them.
  for (int tap = 0; tap < 3; ++tap) game.tap(jam);
  game.main().toStageSelect();
  game.wait(5s);
  EXPECT_EQ(game.stored().stockBreads[1], 62);
  EXPECT_EQ(game.stored().cookingBreads[0], 0);
}

TEST(Kitchen, BatchesFinishWhileTheGameIsClosedAndAreToldOfInTurn) {
  Bakery game(wellStocked);
  game.player.process(1, 100);
  game.player.process(9, 30);
  game.events();
  // The batches need 100 and 30 x 9 = 270 seconds, so both are done within the hour, but one sound
  // tells of them together.
  game.comeBack(1h);
  EXPECT_THAT(game.sounds(), Contains("FinishPowerUp").Times(1));

  game.player.collect(1);
  game.player.collect(9);
  for (const auto& [kind, text] :
       {std::pair{1, "１００個\n増えました"}, {9, "３０個\n増えました"}}) {
    EXPECT_TRUE(game.shown("powerUpScene.getAlertView"));
    EXPECT_EQ(game.find("powerUpScene.getAlertView.breadList").currentFrame(), kind);
    EXPECT_EQ(game.text("powerUpScene.getAlertView.alertText"), text);
    // The alerts queue up: the next one shows only when this one has gone.
    game.wait(3200ms);
  }
  EXPECT_FALSE(game.shown("powerUpScene.getAlertView"));
  EXPECT_EQ(game.text(jam + ".countText"), "１００");
}

TEST(Kitchen, NoBatchExceedsTheBasicBreadsOrTheRoomForItsKind) {
  Bakery game([](SaveData& save) {
    wellStocked(save);
    // Replaces the basic stock set by wellStocked as well, leaving 50. Kind 1 has room for 9, kind
    // 2 for none.
    save.stockBreads = {50, 990, 999};
  });
  game.player.process(1, 100);
  EXPECT_EQ(game.stored().cookingBreads[0], 9);

  game.player.openPopup(2);
  EXPECT_EQ(game.sounds().back(), "Boo");
  EXPECT_FALSE(game.shown("powerUpScene.powerUpInfo"));

  game.player.process(4, 100);
  // 50 - 9 basic breads are left, fewer than the 100 asked for, and this batch uses them up.
  EXPECT_EQ(game.stored().cookingBreads[3], 41);

  game.player.openPopup(5);
  // Without basic breads the popup still opens, but its button starts no batch.
  EXPECT_TRUE(game.shown(popup + "noBreadOverlay"));
  game.player.dial(1);
  game.tap(popup + "decideButton");
  EXPECT_EQ(game.sounds().back(), "Cancel");
  EXPECT_EQ(game.stored().cookWaitingTimes[4], 0);
}

TEST(Kitchen, ThePickerCarriesBorrowsAndStopsAtItsBounds) {
  Bakery game(wellStocked);
  game.player.openPopup(9);
  game.player.dial(199);
  const auto digits = [&] {
    const std::string label = popup + "counter.label";
    return game.text(label + "100") + game.text(label + "10") + game.text(label + "1");
  };
  const auto press = [&](const std::string& button) {
    game.tap(popup + "counter." + button);
    return digits();
  };
  EXPECT_EQ(press("upButton1"), "２００");
  EXPECT_EQ(press("downButton10"), "１９０");
  // Taking 100 from 190 borrows nothing; taking it from 90 stops at 000.
  EXPECT_EQ(press("downButton100"), "０９０");
  EXPECT_EQ(press("downButton100"), "０００");
  game.player.dial(990);
  game.events();
  // At 990 a hundred more changes nothing and makes no sound, while ten more stops at 999 instead
  // of 1000.
  EXPECT_EQ(press("upButton100"), "９９０");
  EXPECT_THAT(game.sounds(), IsEmpty());
  EXPECT_EQ(press("upButton10"), "９９９");
  EXPECT_EQ(game.text(popup + "havingBread.havingCountLabel"), "９９９");
  // A bread of kind 9 takes nine seconds: 999 x 9 = 8991 seconds, or 2 hours, 29 minutes and 51
  // seconds.
  EXPECT_EQ(game.text(popup + "waittingTimeLabel"), "０２時２９分５１秒");
}

TEST(Kitchen, ALevelIsBoughtOnceATapAndShowsEverywhere) {
  Bakery game([](SaveData& save) { save.money = 2000; });
  game.player.openPopup(1);
  game.tap(levelUp + "levelUpButton");
  // Comes before the first purchase has settled, so only one price of 260 is taken from 2000.
  game.tap(levelUp + "levelUpButton");
  EXPECT_EQ(game.stored().money, 1740);
  EXPECT_EQ(game.text(levelUp + "levelText"), "Ｌｖ.２");
  // This is the attack of the level to come; the detail view shows the same 8 once level 3 is
  // bought.
  EXPECT_EQ(game.text(levelUp + "attackValueAfterText"), "８");

  game.wait(600ms);
  EXPECT_EQ(game.find(levelUp + "levelUpButton").tint, ColorTransform{});
  game.tap(levelUp + "levelUpButton");
  game.wait(600ms);
  EXPECT_EQ(game.text(levelUp + "levelUpButton.needMoneyText"), "１,６６０円");
  // 1740 - 660 leaves 1080, less than the next price of 1660, so the button is tinted and refuses.
  EXPECT_NE(game.find(levelUp + "levelUpButton").tint, ColorTransform{});
  game.tap(levelUp + "levelUpButton");
  EXPECT_EQ(game.sounds().back(), "Boo");

  game.tap(popup + "cancelButton");
  game.wait(600ms);
  EXPECT_EQ(game.text("moneyView.moneyText"), "１,０８０円");
  game.tap("breadDetailView.detailButton");
  EXPECT_EQ(game.text("breadDetailView.detailIcon0.levelText"), "Ｌｖ.３");
  EXPECT_EQ(game.text("breadDetailView.detailIcon0.attackText"), "８");
  EXPECT_FALSE(game.find("breadDetailView.detailIcon1").visible);
}

TEST(Kitchen, TheTopLevelHasNoNext) {
  Bakery game([](SaveData& save) {
    save.money = 999'999;
    save.breadLevels[0] = 7;
  });
  // From 7 there is one level left to buy; the second attempt fails and must cost nothing.
  EXPECT_TRUE(game.player.levelUp(1));
  EXPECT_FALSE(game.player.levelUp(1));
  EXPECT_EQ(game.stored().money, 999'999 - 34'435);
  EXPECT_EQ(game.text(levelUp + "attackValueAfterText"), "-");
  EXPECT_EQ(game.find(levelUp + "levelUpButton").currentFrame(), 2);
}

TEST(Kitchen, TheFirstEggSaladBatchAloneInvitesAReview) {
  Bakery game(wellStocked, {.options = {.apiHost = "api.test"}});
  // Marks the invitation as not yet given; the first one sets this for good.
  game.save().inductionReview = false;
  const auto invitedAfterBatchOf = [&](int kind) {
    game.player.openPopup(kind);
    game.player.dial(1);
    game.tap(popup + "decideButton");
    game.wait(700ms);
    return game.shown("powerUpScene.announceReviewView");
  };
  EXPECT_FALSE(invitedAfterBatchOf(2));
  ASSERT_TRUE(invitedAfterBatchOf(3));
  // The invitation takes the touches meant for the page beneath it.
  EXPECT_FALSE(game.pointOf("productButton"));

  game.tap("powerUpScene.announceReviewView.reviewButton");
  EXPECT_THAT(game.events().back().subject, HasSubstr("/review.php"));
  // Clears the finished batch so that the same kind can be started again, this time without an
  // invitation.
  game.player.collect(3);
  EXPECT_FALSE(invitedAfterBatchOf(3));
  EXPECT_TRUE(game.stored().inductionReview);
}

}  // namespace
}  // namespace tolvane
