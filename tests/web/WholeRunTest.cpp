#include <gmock/gmock.h>

#include <regex>

#include "RawServer.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Url.h"
#include "server/StandInServer.h"
#include "support/BattlePlayer.h"
#include "support/StoryReader.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

using namespace testing;
using Addresses = std::vector<std::string>;

/// Puts a word for each random value that lies in its range.
Addresses generalised(Addresses addresses) {
  // The ranges are part of the check: "xram=512" at the end becomes "xram=R3", but "xram=0" or
  // "xram=1001" stays as it is and fails the comparison. The word boundary keeps the pattern for
  // ram from matching inside "xram=".
  const std::pair<std::regex, const char*> values[] = {
      {std::regex(R"(\bxram=([1-9]\d{0,2}|1000)$)"), "xram=R3"},
      {std::regex(R"(\bram=[1-9]\d{0,4}&)"), "ram=R5&"},
      {std::regex("registration_id=[0-9a-f]{64}&"), "registration_id=TOKEN&"}};
  for (std::string& address : addresses) {
    for (const auto& [value, word] : values) address = std::regex_replace(address, value, word);
  }
  return addresses;
}

// Keeps the order of the events and drops those of other kinds. Each check below names only the
// pages opened since the last one.
Addresses browsed(Harness& game) {
  Addresses addresses;
  for (const Event& event : game.events()) {
    if (event.kind == Event::Kind::Browser) addresses.push_back(event.subject);
  }
  return addresses;
}

class WholeRunTest : public TestWithParam<Platform> {};

TEST_P(WholeRunTest, AsksTheServersForExactlyThis) {
  const bool ios = GetParam() == Platform::Ios;
  // The three servers give this same body to every request, so the test is about what is asked and
  // not about what comes back.
  const auto answer = [](const std::string&) { return RawServer::ok("<title>a=b</title>"); };
  RawServer api(answer);
  RawServer push(answer);
  RawServer web(answer);
  TestGame game(Launch{.options = {.model = {.platform = GetParam()},
                                   .apiHost = api.host(),
                                   .pushHost = push.host(),
                                   .webHost = web.host()}});
  // Lets the network run before the list is read, so that requests just started are in it.
  const auto asked = [&](RawServer& server) {
    game.network();
    return generalised(server.asked());
  };
  // Must come last in an address, as the pattern for xram matches only at the end.
  const std::string screen = "c_h=1136&c_w=640&s_h=960&s_w=640&d_h=1136&d_w=640&airVer=1&xram=R3";
  // Compared without regard to order, here and again after the restart.
  const Addresses atLaunch{"/api_v1/ad_ng_list.php?xram=R3",
                           "/api_v1/get_reword_ver2.php?app_id=83&xram=R3",
                           "/ad/tolvane/tolvane_fotter.php?app_id=83&v_no=1.4.0&" + screen};
  EXPECT_THAT(asked(api), UnorderedElementsAreArray(atLaunch));

  StoryReader(game).beginNewGame();
  EXPECT_THAT(asked(api), ElementsAre("/install/tolvane_install.php?ram=R5&os=" +
                                      std::string(ios ? "1" : "2")));
  // The count and value constructor: one copy of the address on iOS and an empty list on Android,
  // where nothing may be registered.
  EXPECT_EQ(asked(push), Addresses(ios ? 1 : 0,
                                   "/APN/regist.php?registration_id=TOKEN&"
                                   "app_id=qz-tolvane&client_id=1&apn_div=development"));

  // Changed before the restart, so that the second launch already finds the introductions skipped.
  skipIntroductions(game.save());
  game.restart();
  EXPECT_THAT(asked(api), UnorderedElementsAreArray(atLaunch));
  // The launch requests are read before the curtain is awaited, which keeps the request for the
  // full-screen ad in a list of its own.
  game.awaitCurtain();
  EXPECT_THAT(asked(api), ElementsAre("/app_cm/300x250_disp_ver2.php?app_id=83&d_h=1136&d_w=640&"
                                      "v_no=1.4.0&airVer=1&xram=R3"));
  game.tap("/ad_zengamen.ad_waku.close_btn");
  game.tap("p_btn");
  game.tap("lineBtn");
  game.wait(1s);
  game.tap("linePop.dialogMC.addBtn");
  game.tap("linePop.dialogMC.backBtn");
  // Five taps lead to just two pages, in this order.
  EXPECT_THAT(browsed(game), ElementsAre(web.url("/app_p/privacy.html"),
                                         "https://" + api.host() + "/qz-friend?83-banner"));

  game.tap("touchLayer");
  game.awaitCurtain();
  // Opened twice, but the list below holds one address: the second opening must not ask again.
  for (int opening = 0; opening < 2; ++opening) {
    game.tap("myAppButton");
    game.network();
    game.tap("/ad_appJisha.close_btn");
  }
  EXPECT_THAT(asked(api), ElementsAre("/prof/index_ver3.php?app_id=83&v_no=1.4.0&width=620&"
                                      "height=1016&airVer=1&xram=R3"));
  game.tap("settingButton");
  game.wait(1s);
  game.tap("optionView.reviewIcon");
  EXPECT_THAT(browsed(game), ElementsAre(api.url("/api_v1/review.php?app_id=83")));

  // Ten units of kind 0, so that there is a party to take into the field.
  game.save().myBreads.assign(10, 0);
  game.main().toFirstField();
  game.awaitCurtain();
  EXPECT_THAT(asked(api), ElementsAre("/api_v1/get_movie_urlstall.php?ram=R5&app_id=83"));
  BattlePlayer player(game);
  player.begin();
  player.leave();
  player.awaitResult();
  EXPECT_THAT(asked(api), ElementsAre("/ad/tolvane/tolvane_600_500.php?app_id=83&v_no=1.4.0&"
                                      "width=450&" +
                                      screen));
  game.tap("resultView.resultHeader.tweetButton");
  // The message between the two ends is left open. The end is compared in its escaped form, as it
  // stands in the address.
  EXPECT_THAT(
      browsed(game),
      ElementsAre(AllOf(StartsWith(api.url("/api_v1/tw_ver2.php?app_id=83&tw_ins=1&in_msg=")),
                        EndsWith(urlEscape("\nアプリ：" + api.url("/qz-tolvane") + "\n\n")))));

  // A quiet minute must bring no further requests. The list of web is read here for the first
  // time, so for that server this covers the whole run.
  game.wait(1min);
  for (RawServer* server : {&api, &push, &web}) EXPECT_THAT(asked(*server), IsEmpty());
}

// The names go by position in Values, so a platform added or moved there needs the same change
// here.
INSTANTIATE_TEST_SUITE_P(, WholeRunTest, Values(Platform::Android, Platform::Ios),
                         [](const auto& run) { return run.index == 0 ? "Android" : "Ios"; });

TEST(OutOfTheBox, EveryAdShowsAndOpensTheBrowser) {
  const StandInServer standIn({sharedLibrary().folder(), /*testAds=*/true});
  const std::string site = "http://" + standIn.host();
  TestGame game(Launch{.options = {.apiHost = standIn.host()}});
  skipIntroductions(game.save());
  game.save().interTimeNum = Main::MINASI_HAMARI.count();
  game.restart();
  game.awaitCurtain();
  game.network();
  // Tapped by place and not by name, so the ad must really lie there and have been loaded by the
  // network step before.
  game.tap(Point{320, 500});
  EXPECT_THAT(browsed(game), ElementsAre(site + "/recipes"));
  game.tap("/ad_zengamen.ad_waku.close_btn");

  game.goTo(SceneId::Increase);
  constexpr Point banner{320, 1000};
  game.tap(banner);
  EXPECT_THAT(browsed(game), ElementsAre(StartsWith(site + "/tips#")));

  game.tap("myAppButton");
  game.network();
  game.tap(Point{320, 300});
  EXPECT_THAT(browsed(game), ElementsAre(site + "/recipes#jam"));
  game.tap("/ad_appJisha.close_btn");

  // One second more than inter_dips_sec, after which entering the bakery brings up the
  // interstitial.
  game.wait(Main::inter_dips_sec + 1s);
  game.main().toIncrease();
  // Fatal if it fails, because the tap below needs the interstitial's close button.
  ASSERT_TRUE(game.waitUntil([&] { return game.main().chudanFlg; }));
  game.tap(game.stage().root().child("interstitial.closeButton"));
  game.awaitCurtain();
  game.network();
  // The banner must work again once the interstitial is gone.
  game.tap(banner);
  EXPECT_THAT(browsed(game), ElementsAre(StartsWith(site + "/tips#")));
}

}  // namespace
}  // namespace tolvane
