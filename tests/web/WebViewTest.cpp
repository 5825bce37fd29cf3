/*
 * Tests what the web view draws, how it reacts to touches and when it loads, by reading pixels,
 * the event log and the server's requests. Coordinates are the view's own, which is 400 by 300
 * unless a test resizes it. Tests that check for silence first empty the log or the list of
 * requests, because loading the page has filled them.
 */
#include "WebTest.h"
#include "runtime/core/FileContents.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WebViewTest = WebTest;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

/// A red link above a blue one, each as high as the view.
constexpr auto twoLinks = R"(<body style="margin: 0">
  <a href="red" style="display: block; height: 300px; background: #f00"></a>
  <a href="/blue?a=1&amp;b=2" style="display: block; height: 300px; background: #00f"></a>)";

TEST_F(WebViewTest, DrawsAPageWithItsStyleSheetsAndPicturesFromWhereTheRedirectLed) {
  Bitmap dot(1, 1);
  dot.at(0, 0) = green;
  dot.save(folder.path() / "dot.png");
  const auto picture = RawServer::ok(contentsOf(folder.path() / "dot.png").value());
  // Addresses resolve against the page after the redirect: dot.png becomes /shop/dot.png and
  // ../css/a.css becomes /css/a.css. The tile resolves against its style sheet, to /css/tile.png.
  serve("/start", RawServer::redirect("/shop/page"));
  serve("/shop/page", RawServer::ok(R"(<title> パン &amp;
    ジャム </title><link rel="stylesheet" href="../css/a.css">
    <div></div><img src="dot.png" width="50" height="50"><img src="lost.png"><h1>■</h1>)"));
  serve("/css/a.css", RawServer::ok(R"(body { margin: 0; background: #f00 }
    div { width: 100px; height: 100px; border-radius: 50px; background: url(tile.png) }
    h1 { position: absolute; left: 200px; top: 0; margin: 0; font-size: 100px; color: #00f })"));
  serve("/css/tile.png", picture);
  serve("/shop/dot.png", picture);

  EXPECT_THAT(open(server.url("/start")), ElementsAre("completed"));
  // The entity is decoded, and the line break and outer spaces are folded away. The missing
  // lost.png does not fail the load.
  EXPECT_EQ(view->title(), "パン & ジャム");
  EXPECT_EQ(view->location(), server.url("/shop/page"));
  // The div is a circle of radius 50 filled by the tile. Its centre is green, but (5, 5) lies
  // about 64 from the centre and shows the body's red. The picture follows below, from 100 to 150.
  EXPECT_EQ(pixelAt({50, 50}), green);
  EXPECT_EQ(pixelAt({5, 5}), red);
  EXPECT_EQ(pixelAt({25, 125}), green);
  EXPECT_EQ(pixelAt({250, 65}), blue);
  // The last pixel inside the view, and then the first one outside it.
  EXPECT_EQ(pixelAt({399, 299}), red);
  EXPECT_EQ(pixelAt({400, 300}), black);
}

TEST_F(WebViewTest, ADragScrollsAsFarAsThePageGoesAndIsNoTap) {
  // Refused links are still logged, but the page stays in place for the next touch.
  onEvent = [] { return false; };
  show(twoLinks);
  // Moving up by 100 brings the border between the links from 300 to 200.
  drag({50, 250}, {50, 150});
  EXPECT_EQ(pixelAt({50, 195}), red);
  EXPECT_EQ(pixelAt({50, 205}), blue);
  // The part scrolled out at the top must not show above the view.
  EXPECT_EQ(pixelAt({50, -5}), black);
  EXPECT_THAT(log, IsEmpty());

  tap({50, 195});
  // A finger that slips by 3 units each way still taps.
  drag({50, 205}, {53, 208});
  EXPECT_THAT(log, ElementsAre(server.url("/red"), server.url("/blue?a=1&b=2")));

  // Another 280 would make 380, but a page of 600 in a view of 300 stops at 300, so its last row
  // is at the bottom edge.
  drag({50, 290}, {50, 10});
  EXPECT_EQ(pixelAt({50, 299}), blue);
  show(twoLinks);
  // A newly loaded page starts at its top again.
  EXPECT_EQ(pixelAt({50, 299}), red);
}

TEST_F(WebViewTest, ALinkIsFollowedUnlessItIsRefused) {
  serve("/next", RawServer::ok("<title>Next</title>"));
  // With a margin of 50 and characters 20 wide, the link spans 90 to 130. Taps at 80 and 140 hit
  // the plain text beside it, and 110 hits the link.
  show(R"(<body style="margin: 50px; font-size: 20px">ああ<a href="next">いい</a>うう)");
  server.asked();
  tap({80, 62});
  tap({140, 62});
  EXPECT_THAT(log, IsEmpty());

  onEvent = [] { return false; };
  tap({110, 62});
  settle();
  EXPECT_THAT(server.asked(), IsEmpty());

  onEvent = [] { return true; };
  tap({110, 62});
  settle();
  // The first entry is the refused tap and the second the one followed.
  EXPECT_THAT(log, ElementsAre(server.url("/next"), server.url("/next"), "completed"));
  EXPECT_EQ(view->title(), "Next");
}

TEST_F(WebViewTest, GoesOnlyToWebAddresses) {
  for (const std::string url : {"file:///etc/passwd", "javascript:go()", "ftp://127.0.0.1/"}) {
    EXPECT_FALSE(view->load(url)) << url;
    Log requests;
    const auto listening =
        phone.online().http().requested.listen([&](const auto& to) { requests.push_back(to); });
    show(replaceAll("<a style='display: block; height: 99px' href='URL'><img src='URL'></a>", "URL",
                    url));
    tap({50, 50});
    // The tap is not even offered to mayNavigate, and the picture causes no request.
    EXPECT_THAT(log, IsEmpty()) << url;
    EXPECT_THAT(requests, ElementsAre(server.url("/")));
  }
}

TEST_F(WebViewTest, ATouchThatBeganInTheGameIsNotTakenOver) {
  show(twoLinks);
  // This finger goes down above the view. While it is held, the view is no target for it; once it
  // is cancelled, a touch at the same point finds one.
  stage.finger().down(onStage({50, -50}));
  EXPECT_EQ(stage.finger().targetAt(onStage({50, 50})), nullptr);
  stage.finger().cancel();
  EXPECT_NE(stage.finger().targetAt(onStage({50, 50})), nullptr);
}

TEST_F(WebViewTest, LaysThePageOutAnewForANewSizeWithoutARequestOrAnEvent) {
  show(
      "<body style='margin: 0; background: #f00'><div style='float: right; width: 50px; "
      "height: 50px; background: #00f'></div>");
  server.asked();
  view->setViewPort({viewPort.left, viewPort.top, 200, 100});
  settle();
  // At a width of 200 the floated box spans 150 to 200; in the old layout it began at 350.
  EXPECT_EQ(pixelAt({175, 25}), blue);
  EXPECT_THAT(server.asked(), IsEmpty());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(WebViewTest, CostsNothingWhileIdle) {
  show(twoLinks);
  stage.setFrameRate(0);
  EXPECT_EQ(drawn(), drawn());
  // With frames stopped, neither the stage nor the network asks to be woken for the view.
  EXPECT_EQ(stage.nextWake(), std::nullopt);
  EXPECT_EQ(phone.online().nextPoll(), std::nullopt);
  view->setViewPort({0, -2000, viewPort.width, viewPort.height});
  EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(WebViewTest, ANewLoadReplacesTheOneUnderWay) {
  ASSERT_TRUE(view->load(server.url("/lost")));
  EXPECT_THAT(show("<title>Second</title>"), ElementsAre("completed"));
  // Goes past the 15 seconds after which a hanging load fails, so a leftover of the first one
  // would show up in the log.
  wait(20s);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(WebViewTest, MayBeDestroyedByItsOwnEvent) {
  show(twoLinks);
  // The view is gone by the time its callback agrees to follow the link, and no request may come
  // of that.
  onEvent = [this] { return view.reset(), true; };
  tap({50, 50});
  server.asked();
  settle();
  EXPECT_THAT(server.asked(), IsEmpty());

  // The first address is still served and completes, the second gets a 404 and fails, so both
  // callbacks get to destroy their view.
  for (const char* target : {"/", "/lost"}) {
    const auto destroy = [this] { view.reset(); };
    view = phone.online().makeWebView(stage, {destroy, destroy, {}});
    open(server.url(target));
    EXPECT_EQ(view, nullptr);
  }
  EXPECT_THAT(drawn(), IsEmpty());
}

}  // namespace
}  // namespace tolvane
