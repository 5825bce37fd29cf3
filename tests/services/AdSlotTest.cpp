/*
 * Checks the web advertisements against FakeOnline: the footer banner, the full screen ad and the
 * wall. A test finds a web view by a part of its address and then plays the network's side by
 * completing it, failing it or clicking a link. Game time is moved by hand to reach retries and
 * reloads. AdSlot deals with the footer alone, and HouseAds begins with a good footer on show, so
 * that the larger ads have something to hide and bring back.
 */
#include "ServicesTest.h"
#include "services/Ad.h"
#include "services/Appjisha.h"
#include "services/Zengamen.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

class AdSlot : public ServicesTest {
 protected:
  Ad& slot() { return *main().ad_fotter; }
  // Looks the view up on every call, since a new launch makes another. A footer must have been
  // loaded by then, because the result is dereferenced unchecked.
  FakeOnline::View& view() { return *online.view("fotter"); }
  int loads() const { return online.count("fotter"); }
};

TEST_F(AdSlot, TheFooterLoadsAtLaunchAndShowsAlongTheVisibleBottomOnceWanted) {
  // At 768 by 1024 the stage is scaled by 1024 / 960, so 720 units are visible across, from -40 to
  // 680. On taller screens the banner moves down, by 88 at 640 by 1136.
  const std::vector<std::tuple<int, int, Rect>> screens{{640, 960, {0, 860, 640, 100}},
                                                        {768, 1024, {-40, 860, 720, 100}},
                                                        {640, 1136, {0, 948, 640, 100}},
                                                        {1080, 2340, {0, 960, 640, 100}}};
  for (const auto& [width, height, area] : screens) {
    launch({.screenWidth = width, .screenHeight = height});
    // The page is ready before anyone wants it and stays hidden. _start() then shows it without a
    // second load.
    view().complete();
    EXPECT_FALSE(view().shown());
    slot()._start();
    EXPECT_EQ(view().port, area);
    EXPECT_EQ(loads(), 1);
  }
}

TEST_F(AdSlot, AnErrorPageIsHiddenAndTriedAgainAfterTenTicksEvenIfUnwanted) {
  slot()._start();
  slot()._stop();
  for (const char* title : {"", "Notice", "Error 404", "ページがありません"}) {
    const int before = loads();
    view().complete(title);
    EXPECT_FALSE(slot().holdsGoodPage()) << title;
    // Ten ticks of ten seconds make 100 seconds: nothing is asked for after 99, and one new load
    // follows in the last second.
    game->wait(99s);
    EXPECT_EQ(loads(), before);
    game->wait(1s);
    EXPECT_EQ(loads(), before + 1);
  }
}

TEST_F(AdSlot, AGoodPageSurvivesErrorsAndIsReloadedOnlyWhileWantedAndAwake) {
  slot()._start();
  view().complete();
  // Once a good page is there, neither a failure nor an error page takes it off the screen.
  view().fail();
  view().complete("");
  EXPECT_TRUE(view().shown());

  game->deactivate();
  EXPECT_FALSE(view().shown());
  // The 800 seconds asleep do not count towards the reload, which has still not come after 599
  // seconds awake.
  game->wait(800s);
  game->activate();
  EXPECT_TRUE(view().shown());
  game->wait(599s);
  EXPECT_EQ(loads(), 1);

  slot()._stop();
  // Nothing is loaded while the footer is unwanted, however long that lasts. The reload follows
  // within ten seconds of its return.
  game->wait(1h);
  slot()._start();
  EXPECT_TRUE(view().shown());
  EXPECT_EQ(loads(), 1);
  game->wait(10s);
  EXPECT_EQ(loads(), 2);
}

TEST_F(AdSlot, ALinkOpensInTheBrowserOnlyFromTheFreshPageAndUnlessItIsAnException) {
  const std::string page = view().address;
  view().complete();
  // Until the list of exceptions has arrived, links open inside the view.
  EXPECT_TRUE(view().click("http://no.list.yet"));

  view().address = page;
  // The entry with spaces around it must still match, and the blank line must not, since empty
  // text is contained in every address and would keep every link in the view.
  online.answer("ad_ng_list", "x\r\n \r\n inside \r\ny.y");
  EXPECT_FALSE(view().click("http://shop"));
  for (const std::string& stays :
       {page, page.substr(0, page.find("&xram=")), std::string("http://inside/a")}) {
    view().address = page;
    EXPECT_TRUE(view().click(stays)) << stays;
  }
  // The last click of the loop has moved the view off its own page, so this link is left alone as
  // well.
  EXPECT_TRUE(view().click("http://from.another.page"));
  EXPECT_THAT(browsed(), ElementsAre("http://shop"));
}

TEST_F(AdSlot, TheFooterCountsAsWorkingFromTheFirstTimeItIsFoundSo) {
  EXPECT_FALSE(main().sinsaCheck());
  slot()._start();
  // In the first pass nobody asks while the page is good, so the later answer is false. In the
  // second the early check is remembered and outlasts the loss of the page.
  for (const bool foundEarlier : {false, true}) {
    view().complete();
    if (foundEarlier) main().sinsaCheck();
    ASSERT_TRUE(game->waitUntil([&] { return !slot().holdsGoodPage(); }, 1h));
    EXPECT_EQ(main().sinsaCheck(), foundEarlier);
  }
}

class HouseAds : public AdSlot {
 protected:
  HouseAds() {
    game->awaitCurtain();
    slot()._start();
    view().complete();
  }
  // Returns null once the view is destroyed, which is how the tests see that the ad has gone.
  FakeOnline::View* poster() { return online.view("300x250_disp"); }
  FakeOnline::View* wall() { return online.view("index_ver3"); }
  void openWall() {
    main().call_appJisha_start();
    main().ad_appJisha->_start();
  }
};

TEST_F(HouseAds, TheFullScreenAdTakesTheFootersPlaceUntilItIsClosed) {
  main().ad_zengamen->_start();
  EXPECT_TRUE(game->shown("/ad_zengamen.loading"));
  // A title that begins with 404 counts as a good page, whereas x404 in the next test does not.
  poster()->complete("404 at the very start passes");
  game->wait(5s);
  EXPECT_EQ(poster()->port, (Rect{80, 300, 480, 400}));
  EXPECT_FALSE(view().shown());

  EXPECT_FALSE(poster()->click("http://shop"));
  EXPECT_TRUE(poster()->click("http://adnet/frame"));
  EXPECT_THAT(browsed(), ElementsAre("http://shop"));

  game->tap("/ad_zengamen.ad_waku.close_btn");
  EXPECT_EQ(poster(), nullptr);
  EXPECT_TRUE(view().shown());
}

TEST_F(HouseAds, ASlowFullScreenAdIsTriedAgainButAFailedOneNever) {
  // Pairs each way for the ad to end with whether a second _start() brings it back. Only the one
  // that was merely slow, with no page after three seconds, gets another try.
  const std::vector<std::pair<std::function<void()>, bool>> endings{
      {[&] { game->wait(3s); }, true},
      {[&] { poster()->fail(); }, false},
      {[&] { poster()->complete("x404"); }, false},
      {[&] {
         game->goTo(SceneId::Increase);
         game->wait(3s);
       },
       false},
  };
  for (const auto& [end, triedAgain] : endings) {
    // A fresh launch forgets how the previous ad ended.
    launch({});
    main().ad_zengamen->_start();
    end();
    EXPECT_EQ(poster(), nullptr);
    EXPECT_FALSE(onScreen(*main().ad_zengamen));
    main().ad_zengamen->_start();
    EXPECT_EQ(poster() != nullptr, triedAgain);
    EXPECT_EQ(onScreen(*main().ad_zengamen), triedAgain);
  }
}

TEST_F(HouseAds, AReturnLeavesTheFooterHiddenUnderTheWallAndALongAbsenceTakesTheWallAway) {
  openWall();
  wall()->complete();
  // An absence of 899 seconds leaves the wall in place and 900 removes it. The footer stays hidden
  // on the return in both cases.
  for (const auto away : {899s, 900s}) {
    game->deactivate();
    game->jump(away);
    game->activate();
    EXPECT_EQ(wall()->shown(), away < 900s);
    EXPECT_FALSE(view().shown());
  }
}

TEST_F(HouseAds, TheWallKeepsAGoodPageAndAsksAgainForABadOne) {
  // The refused load still counts as asked for, and so does the one at the second opening. The
  // third opening finds the finished page and shows it at once, which keeps the count at 2.
  online.viewsRefuse = true;
  openWall();
  game->tap("/ad_appJisha.close_btn");
  online.viewsRefuse = false;
  openWall();
  game->tap("/ad_appJisha.close_btn");
  // The page finishes after the wall was closed and must not bring it back onto the screen.
  wall()->complete();
  EXPECT_FALSE(wall()->shown());
  EXPECT_TRUE(view().shown());

  openWall();
  EXPECT_EQ(wall()->port, (Rect{10, 22, 620, 1016}));
  EXPECT_FALSE(view().shown() || game->shown("/ad_appJisha.loading"));
  EXPECT_EQ(online.count("index_ver3"), 2);
}

}  // namespace
}  // namespace tolvane
