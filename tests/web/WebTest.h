/*
 * Sets up a web view on a stage together with a raw server, and records the view's events in a
 * log. A test puts replies into the site, loads an address, lets the network settle and compares
 * the log, the drawing or the server's requests. Network traffic takes real time, while the stage
 * and the phone run on a manual clock that moves when wait is called.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "RawServer.h"
#include "desktop/graphics/Offscreen.h"
#include "drive/Harness.h"
#include "runtime/assets/Library.h"
#include "scratch/TemporaryFolder.h"

namespace tolvane {

/// A web view on an empty stage of 640 × 960, and a server that answers from `site`.
class WebTest : public testing::Test {
 protected:
  using Log = std::vector<std::string>;
  static constexpr Rect viewPort{100, 200, 400, 300};

  WebTest() { view->setViewPort(viewPort); }

  void serve(const std::string& target, RawServer::Reply reply) {
    // The server's thread reads the site while tests change it.
    const std::lock_guard lock(mutex_);
    site_[target] = std::move(reply);
  }
  void settle(std::chrono::milliseconds limit = 60s) { phone.online().settle(limit); }
  /// Loads an address to its end, and gives the view's events.
  Log open(const std::string& url) {
    EXPECT_TRUE(view->load(url));
    settle();
    // Handing the log over also empties it, so the next check sees later events alone.
    return std::exchange(log, {});
  }
  Log show(const std::string& html) {
    serve("/", RawServer::ok(html));
    return open(server.url("/"));
  }
  void wait(Duration time) {
    clock.advance(time);
    stage.turn();
  }

  /// Points are the view's own.
  static Point onStage(Point point) { return point + Point{viewPort.left, viewPort.top}; }
  void drag(Point from, Point to) {
    stage.finger().down(onStage(from));
    stage.finger().move(onStage(to));
    stage.finger().up(onStage(to));
  }
  void tap(Point point) { drag(point, point); }
  DrawList drawn() const {
    DrawList list;
    stage.draw(stage.view(), list);
    return list;
  }
  Pixel pixelAt(Point point) {
    // The screen is created by the first test step that reads a pixel, so other tests do without
    // one.
    if (!screen_) screen_.emplace(640, 960, phone.fonts());
    screen_->renderer().draw(drawn(), {});
    // The view's (5, 5) is read at (105, 205) on the stage.
    const Point at = onStage(point);
    return screen_->renderer().read().at(static_cast<int>(at.x), static_cast<int>(at.y));
  }

 private:
  // Declared ahead of the server, whose thread uses both: the server is destroyed first and joins
  // that thread.
  std::mutex mutex_;
  std::map<std::string, RawServer::Reply> site_;

 protected:
  RawServer server{[this](const std::string& target) {
    const std::lock_guard lock(mutex_);
    // Looking first keeps unknown targets from being added to the site.
    return site_.contains(target) ? site_[target] : RawServer::status(404, "<title>Gone</title>");
  }};
  TemporaryFolder folder;
  ManualClock clock;
  SilentSpeaker speaker{sharedLibrary().folder(), clock};
  Phone phone{{{.screenWidth = 640, .screenHeight = 960}, sharedLibrary().folder(), folder.path()},
              clock,
              speaker};
  Stage stage{phone.device(), sharedLibrary(), {}, 1};

  Log log;
  /// Runs on every event of the view, and decides whether a link is followed.
  std::function<bool()> onEvent = [] { return true; };
  // Declared after the log, onEvent and the stage, so it is destroyed before them.
  std::unique_ptr<WebView> view = phone.online().makeWebView(
      stage, {.completed = [this] { note("completed"); },
              .failed = [this] { note("failed"); },
              .mayNavigate = [this](const std::string& target) { return note(target); }});

 private:
  bool note(const std::string& entry) {
    // The entry is noted first, since onEvent may destroy the view. For completed and failed the
    // result is dropped.
    log.push_back(entry);
    return onEvent();
  }

  std::optional<Offscreen> screen_;
};

}  // namespace tolvane
