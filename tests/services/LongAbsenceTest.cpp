#include <gmock/gmock.h>

#include "FakeOnline.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

/// However the full-screen ad fares on the title that a long absence leads to, the banner comes
/// back with the next scene that wants it, and goes on reloading.
TEST(LongAbsence, TheBannerComesBackWhateverBecameOfTheFullScreenAd) {
  struct Way {
    const char* name;
    bool openingSeen;
    /// On the first title of the launch, and in the bakery before going away.
    std::function<void(TestGame&, FakeOnline&)> before;
    /// On the title after the return.
    std::function<void(TestGame&, FakeOnline&)> onReturn;
  };
  const auto poster = [](FakeOnline& online) { return online.view("300x250_disp"); };
  const auto nothing = [](TestGame&, FakeOnline&) {};
  const auto notAsked = [&](TestGame&, FakeOnline& online) { ASSERT_EQ(poster(online), nullptr); };
  const auto loading = [](TestGame& game, FakeOnline&) {
    ASSERT_TRUE(game.main().ad_jisha_zengamen_check());
  };
  const auto fail = [&](TestGame&, FakeOnline& online) {
    ASSERT_NE(poster(online), nullptr);
    poster(online)->fail();
  };
  // Once it has been seen, it has no time limit, and is asked for again after a return.
  const auto close = [&](TestGame& game, FakeOnline& online) {
    ASSERT_NE(poster(online), nullptr);
    poster(online)->complete();
    game.tap("/ad_zengamen.ad_waku.close_btn");
  };
  const std::vector<Way> ways{
      {"it failed earlier in the launch", true, fail, notAsked},
      {"the opening has not been seen", false, nothing, notAsked},
      {"the wall was up, and the ad failed earlier", true,
       [&](TestGame& game, FakeOnline& online) {
         fail(game, online);
         game.goTo(SceneId::Increase);
         game.tap("myAppButton");
         online.view("index_ver3")->complete();
       },
       notAsked},
      {"it was left while loading", true, close, loading},
      {"it failed on that title", true, close, fail},
      {"it was closed", true, close, close},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    FakeOnline online;
    TestGame game(SceneId::Title, [&](SaveData& save) { save.op = way.openingSeen; },
                  {.options = {.apiHost = "api.test"}, .online = &online});
    FakeOnline::View& footer = *online.view("tolvane_fotter");
    footer.complete();
    way.before(game, online);
    game.goTo(SceneId::Increase);
    ASSERT_TRUE(footer.shown());

    game.deactivate();
    game.wait(901s);
    game.activate();
    game.awaitCurtain();
    ASSERT_EQ(game.sceneName(), "titleScene");
    way.onReturn(game, online);
    game.goTo(SceneId::Increase);
    EXPECT_TRUE(footer.shown());
    game.wait(800s);
    EXPECT_EQ(online.count("tolvane_fotter"), 2);
    EXPECT_TRUE(footer.shown());
  }
}

}  // namespace
}  // namespace tolvane
