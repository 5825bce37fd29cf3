/*
 * Plays a battle to its result, with and without a loaded banner, and checks where the result
 * panel and its ad end up.
 */
#include <gmock/gmock.h>

#include "FakeOnline.h"
#include "support/BattlePlayer.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

// The ad is requested at the result in both cases; only the panel differs. With the banner loaded
// the header moves up from 480 to 141.5, and either way the ad must stay clear of the close
// button.
TEST(ResultAd, ThePanelMakesRoomForItOnlyOnceTheBannerHasLoaded) {
  for (const bool bannerLoads : {false, true}) {
    SCOPED_TRACE(bannerLoads);
    FakeOnline online;
    TestGame game(fieldOf(0), {}, {.options = {.apiHost = "api.test"}, .online = &online});
    if (bannerLoads) online.view("tolvane_fotter")->complete();
    BattlePlayer player(game);
    player.begin();
    EXPECT_EQ(online.view("tolvane_600_500"), nullptr);

    player.leave();
    player.awaitResult();
    EXPECT_EQ(game.shown("resultView.ad_600_500"), bannerLoads);
    EXPECT_EQ(game.find("resultView.resultHeader").y, bannerLoads ? 141.5 : 480);
    FakeOnline::View* ad = online.view("tolvane_600_500");
    ASSERT_NE(ad, nullptr);
    ad->complete();
    EXPECT_EQ(ad->port, game.find<DisplayObject>("resultView.ad").stageBounds());
    EXPECT_FALSE(ad->port.meets(game.find("resultView.closeButton").stageBounds()));

    player.closeResult();
    EXPECT_FALSE(ad->shown());
  }
}

}  // namespace
}  // namespace tolvane
