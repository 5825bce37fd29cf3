/*
 * Plays the server for the game's background requests and pins what an answer, a failure or
 * silence leads to. Tests let game time pass, end the oldest open request through FakeOnline, then
 * look at how often an address was asked for, what was saved and what was posted or opened. The
 * two parsers at the end are plain functions and need no game.
 */
#include "ServicesTest.h"
#include "services/AD_NG.h"
#include "services/AdConfiguration.h"
#include "services/LinePop.h"
#include "services/MyMovie.h"
#include "services/Sharing.h"
#include "services/WnPushIOS.h"

namespace tolvane {
namespace {

using Fetches = ServicesTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// A launch asks for both of these unprompted, so a test can answer them at once.
constexpr std::string_view linkList = "ad_ng_list";
constexpr std::string_view configuration = "get_reword";

// The first requests end at 10 seconds and the next go out at 25, 40 and 55, so a fourth of each
// is open when the answers come.
TEST_F(Fetches, ASilentServerIsGivenTenSecondsAndAskedAgainEveryFifteen) {
  game->wait(10s);
  EXPECT_FALSE(online.answer(linkList, "late")) << "the request was cancelled";
  for (int attempts = 1; attempts <= 3; ++attempts) {
    game->wait(14999ms);
    EXPECT_EQ(online.count(linkList), attempts);
    game->wait(1ms);
    EXPECT_EQ(online.count(configuration), attempts + 1);
  }
  EXPECT_TRUE(online.answer(linkList, " \r\n"));
  EXPECT_TRUE(online.answer(configuration, "no variables"));
  game->wait(15s);
  EXPECT_EQ(online.count(linkList), 4) << "an empty answer is final";
  EXPECT_EQ(online.count(configuration), 5) << "one that cannot be read is not";
}

// The fifteen seconds count from the resume: the total is still 2 after 14 seconds and 4 one
// second later.
TEST_F(Fetches, AFailureWhileSuspendedWaitsForTheResume) {
  game->deactivate();
  game->wait(5min);
  game->activate();
  game->wait(14s);
  EXPECT_EQ(online.count(linkList) + online.count(configuration), 2);
  game->wait(1s);
  EXPECT_EQ(online.count(linkList) + online.count(configuration), 4);
}

// Line breaks are trimmed from both ends and only CR LF splits, so the lone LF, the inner blank
// line and the space after "a" survive. The empty answer in the second run does not replace the
// stored list.
TEST_F(Fetches, TheLinkListIsSplitAtCrLfAndServesTheNextRunUntilANewOneComes) {
  online.answer(linkList, "\na \r\n\r\nb\nc\r\n");
  game->restart();
  online.answer(linkList, "");
  EXPECT_THAT(main().adNG->get_ng_list(), ElementsAre("a ", "", "b\nc"));
}

TEST_F(Fetches, TheInstallationIsReportedAtEachTitleUntilAReportSucceeds) {
  for (const Http::Outcome& outcome : {Http::Outcome{}, Http::Outcome{""}}) {
    EXPECT_EQ(game->stored().install, 0);
    game->goTo(SceneId::Title);
    EXPECT_TRUE(online.answer("tolvane_install.php", outcome));
  }
  // Killed straight after the successful report, the game must already have stored it, or this
  // title would ask a third time.
  game->restart(Harness::Ending::Killed);
  game->goTo(SceneId::Title);
  EXPECT_EQ(online.count("tolvane_install.php"), 2);
}

TEST_F(Fetches, AShareCarriesTheAppsPageAndWhateverMovieAddressIsKnown) {
  shareOnTwitter(main(), "パン");
  main().myMovie->_get_movie_url(main());
  online.answer("get_movie", "http://movie\n");
  shareOnTwitter(main(), "");
  online.shareSheetThrows = true;
  shareOnTwitter(main(), "lost");
  // The newline after the movie address is passed on untouched, and the share whose sheet throws
  // leaves no post.
  EXPECT_THAT(online.posts, ElementsAre(Pair("パン\nアプリ：http://api/qz-tolvane\n\n", ""),
                                        Pair(testing::_, "http://movie\n")));
  EXPECT_THAT(browsed(), IsEmpty());
}

TEST_F(Fetches, OnlyIosRegistersForPushAndItsTokenMayComeLate) {
  main().initLocalPush();
  EXPECT_FALSE(online.token.heard());

  launch({.platform = Platform::Ios});
  main().initLocalPush();
  game->wait(1min);
  online.token.emit("a b");
  EXPECT_EQ(online.count("http://push/APN/"
                         "regist.php?registration_id=a%20b&app_id=qz-tolvane&client_id=1&apn_div="),
            1);
}

// The ideographic space is trimmed as well, and of two strings the first counts.
TEST(PushEnvironment, IsReadFromTheDescriptorWithoutItsComments) {
  EXPECT_EQ(pushEnvironment("<!-- <string>production</string>\n--><string>　development</string>"),
            "development");
  EXPECT_EQ(pushEnvironment("<string>development</string><string>production</string>"),
            "production");
  EXPECT_EQ(pushEnvironment("<!--<string>development</string>-->"), "");
}

TEST(AdConfiguration, TakesTheValuesOfItsOwnSystem) {
  const std::string answer =
      " admob_key_ios=i&admob_key_and_inter=a%2Fb+c%&admob_zone_and_inter=undefined"
      "&admob_per_and_inter=7.9&adx_per_and_inter=1e99&adx_per_and=many\r\n";
  // The second argument selects the iOS names, the third stands for Japan. A plus becomes a space,
  // a stray percent sign stays, 7.9 is cut to 7 and a word counts as 0.
  const AdConfiguration android = readAdConfiguration(answer, false, true).value();
  EXPECT_EQ(android[AdNetwork::Admob].rewarded.key, "");
  EXPECT_EQ(android[AdNetwork::Admob].interstitial.key, "a/b c%");
  EXPECT_EQ(android[AdNetwork::Admob].interstitial.zone, "");
  EXPECT_EQ(android[AdNetwork::Admob].interstitial.percent, 7);
  EXPECT_EQ(android[AdNetwork::Adx].interstitial.percent, INT_MAX);
  EXPECT_EQ(android[AdNetwork::Adx].rewarded.percent, 0);
  EXPECT_EQ(readAdConfiguration(answer, true, true).value()[AdNetwork::Admob].rewarded.key, "i");
}

TEST(AdConfiguration, OutsideJapanTheJapaneseNetworksGiveWayToOneWithAShare) {
  const auto keeps = [](const std::string& share, bool japanese) {
    return readAdConfiguration("nend_key_ios_inter=k" + share, true, japanese)
               .value()[AdNetwork::Nend]
               .interstitial.key == "k";
  };
  // An empty admob share is enough to displace the key abroad, while a missing, negative or
  // unreadable one is not, nor is a share for rewarded ads.
  EXPECT_FALSE(keeps("&admob_per_ios_inter=", false));
  EXPECT_TRUE(keeps("&admob_per_ios_inter=", true));
  for (const char* share :
       {"", "&admob_per_ios=5", "&vungle_per_ios_inter=-1", "&admob_per_ios_inter=x"}) {
    EXPECT_TRUE(keeps(share, false)) << share;
  }
}

TEST_F(Fetches, TheFriendAddPopUpActsOnlyOnceItHasOpened) {
  game->awaitCurtain();
  LinePop& pop = game->scene().addChild(std::make_shared<LinePop>(main(), "", ""));
  pop.popOpen();
  // The taps come 6 and 7 frames after opening, and the single address below means that the first
  // was ignored.
  for (const int frames : {6, 1}) {
    game->waitFrames(frames);
    game->tap(pop.child("dialogMC.addBtn"));
  }
  EXPECT_THAT(browsed(), ElementsAre("https://api/qz-friend?83-banner"));
  game->tap(pop.child("dialogMC.backBtn"));
  EXPECT_FALSE(pop.shown());
}

}  // namespace
}  // namespace tolvane
