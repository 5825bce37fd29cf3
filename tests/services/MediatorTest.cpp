/*
 * Covers how an ad network is drawn for each request and how a full-screen ad holds and releases
 * the game. TicketBag is tried alone. The Mediator tests launch a game, answer its configuration
 * request, let the spacing pass and then play the ad's events by hand, with chudanFlg telling
 * whether the game is held.
 */
#include "ServicesTest.h"
#include "services/Ad.h"
#include "services/VideoRewardsPlusAdxOnly.h"

namespace tolvane {
namespace {

using AdEvent = InterstitialAd::Event;
using enum AdNetwork;
using testing::UnorderedElementsAre;

// Of each 20 draws exactly 12 put Admob first, close to its 64 parts in 104; independent draws
// would scatter around that.
TEST(TicketBag, EveryBagMeetsTheSharesExactly) {
  Random random(1);
  TicketBag bag(random);
  bag.setShare(Admob, 64);
  bag.setShare(Adx, 40);
  for (int round = 0; round < 5; ++round) {
    int admobFirst = 0;
    for (int ticket = 0; ticket < 20; ++ticket) {
      const auto order = bag.randGet();
      ASSERT_THAT(order, UnorderedElementsAre(Admob, Adx));
      admobFirst += order.front() == Admob ? 1 : 0;
    }
    EXPECT_EQ(admobFirst, 12);
  }
}

// A share of 3 never comes first, but still stands second behind a network with 50. A share of 0
// serves as a fallback, and a negative one drops the network.
TEST(TicketBag, SmallMissingAndAbsurdSharesGiveTheirOrders) {
  const std::vector<std::tuple<int, int, std::vector<AdNetwork>>> cases{
      {100, 0, {Admob, Adx}},
      {3, 50, {Adx, Admob}},
      {3, 0, {Adx}},
      {50, -1, {Admob}},
      {3, 4, {}},
      {0, 2'000'000'000, {Adx, Admob}}};
  for (const auto& [admob, adx, order] : cases) {
    Random random(1);
    TicketBag bag(random);
    bag.setShare(Admob, admob);
    bag.setShare(Adx, adx);
    for (int request = 0; request < 30; ++request) ASSERT_EQ(bag.randGet(), order);
  }
}

class Mediator : public ServicesTest {
 protected:
  VideoRewardsPlusAdxOnly& mediator() { return *main().videoRewards; }
  FakeOnline::Interstitial& ad(const std::string& unit = "main") {
    return *online.interstitials.at(unit);
  }

  // Must be called while the launch's request is still open. On Android the second network has no
  // share, which makes it the fallback; iOS gets only "main".
  void configure() {
    online.answer(
        "get_reword",
        "admob_key_and=bad&admob_key_and_inter=k&admob_zone_and_inter=main&admob_per_and_inter=100"
        "&adx_key_and_inter=k&adx_zone_and_inter=spare"
        "&admob_key_ios_inter=k&admob_zone_ios_inter=main&admob_per_ios_inter=100");
  }
  // Changes the scene as well as asking, so a true result leaves an ad on screen.
  bool showsAfter(Duration time) {
    game->wait(time);
    mediator().sceneChangeInterDisp();
    return mediator().isVideoPlaying();
  }
  void showAd(Platform platform = Platform::Android) {
    launch({.platform = platform});
    configure();
    ASSERT_TRUE(showsAfter(121s));
    ASSERT_TRUE(main().chudanFlg);
  }
};

TEST_F(Mediator, AdsLieMoreThanTwoMinutesApartAndFallBackOnTheOtherNetwork) {
  online.keyThatThrows = "bad";
  configure();
  main().ad_fotter->_start();
  EXPECT_FALSE(showsAfter(120s));
  EXPECT_TRUE(showsAfter(1s));
  EXPECT_EQ(online.view("fotter"), nullptr) << "the slots give up their views";

  ad().send(AdEvent::Opened);
  game->wait(5min);
  EXPECT_TRUE(main().chudanFlg);
  ad().send(AdEvent::Closed);
  EXPECT_FALSE(main().chudanFlg);
  EXPECT_TRUE(ad().loaded);
  EXPECT_NE(online.view("fotter"), nullptr);

  // The spacing counts from the close. Counted from the showing, more than five minutes back, an
  // ad would be due at the first try here.
  ad().loaded = false;
  EXPECT_FALSE(showsAfter(120s));
  EXPECT_TRUE(showsAfter(1s));
  EXPECT_TRUE(ad("spare").onScreen);
}

TEST_F(Mediator, AfterLeavingTheAppFromAnAdOnlyAndroidWaitsForTheActivation) {
  for (const Platform platform : {Platform::Android, Platform::Ios}) {
    showAd(platform);
    game->deactivate();
    for (const AdEvent event : {AdEvent::Opened, AdEvent::LeftApplication, AdEvent::Closed}) {
      ad().send(event);
    }
    // All three events arrived while the game was suspended; iOS resumes on the close itself.
    EXPECT_EQ(main().chudanFlg, platform == Platform::Android);
    game->activate();
    EXPECT_FALSE(main().chudanFlg);
  }
}

TEST_F(Mediator, NoAdHoldsTheGameForGood) {
  const auto leaveAndComeBack = [&] {
    ad().send(AdEvent::Opened);
    game->deactivate();
    ad().send(AdEvent::LeftApplication);
    game->wait(1min);
    game->activate();
    EXPECT_TRUE(main().chudanFlg);
  };

  showAd();
  leaveAndComeBack();
  ad().send(AdEvent::Closed);
  EXPECT_FALSE(main().chudanFlg) << "the close came after the activation";

  for (const bool opens : {false, true}) {
    showAd();
    if (opens) leaveAndComeBack();
    // This limit holds for an ad that never reports opening and, after a return to the app, for
    // one that never reports closing.
    game->wait(5s);
    EXPECT_FALSE(main().chudanFlg || ad().onScreen);
    game->deactivate();
    ad().send(AdEvent::Closed);
    // The flag is set by the suspension now, so the old ad's close must not clear it.
    EXPECT_TRUE(main().chudanFlg) << "a late close resumes nothing";
  }
}

}  // namespace
}  // namespace tolvane
