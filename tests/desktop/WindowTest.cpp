/*
 * Feeds SDL events to a window and compares what the stage makes of them. The fixture's listeners
 * write touches and changes of activity to one log, so the tests also check their order and that
 * nothing else was reported. Each event is delivered before the next is sent.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/window/MainLoop.h"
#include "desktop/window/Window.h"
#include "drive/Harness.h"
#include "runtime/assets/Library.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

/// A window of 160 × 400 on a stage of its own: 4 units to a pixel, and black above y 55.
class WindowTest : public testing::Test {
 protected:
  WindowTest() {
    // Reaches far beyond the stage on all sides, so a touch wrongly let through from outside the
    // picture would show up in the log.
    auto& pad =
        stage.root().addChild(std::make_shared<Box>(stage, Rect{-999, -999, 3000, 3000}, Color{}));
    for (const auto& [kind, name] :
         {std::pair{Touch::Down, "down "}, {Touch::Move, "move "}, {Touch::Up, "up "}}) {
      listeners += pad.on(kind, [this, word = std::string(name)](const TouchEvent& event) {
        log.push_back(word + std::to_string(std::lround(event.point.x)) + " " +
                      std::to_string(std::lround(event.point.y)));
      });
    }
    listeners += stage.activated.listen([this] { log.emplace_back("activated"); });
    listeners += stage.deactivated.listen([this] { log.emplace_back("deactivated"); });
    listeners += stage.exiting.listen([this] { log.emplace_back("exiting"); });
    SDL_PumpEvents();
    // Creating the window may have queued events of its own. They are dropped so that a test
    // starts with an empty queue.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  void send(SDL_Event event) {
    SDL_PushEvent(&event);
    window.deliverEvents(stage, 0s);
  }
  void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    // The braces set the first member of the union, which is the type.
    SDL_Event event{type};
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    send(event);
  }
  void motion(int x, int y) {
    SDL_Event event{SDL_MOUSEMOTION};
    event.motion.x = x;
    event.motion.y = y;
    send(event);
  }
  void notice(SDL_WindowEventID what) {
    SDL_Event event{SDL_WINDOWEVENT};
    event.window.event = static_cast<Uint8>(what);
    send(event);
  }

  const Library& library = sharedLibrary();
  PhoneModel model{.screenWidth = 160, .screenHeight = 400};
  ManualClock clock;
  SilentSpeaker speaker{library.folder(), clock};
  Phone phone{{.model = model, .assetFolder = library.folder(), .dataFolder = {}}, clock, speaker};
  // Stands before the window, which needs SDL's video to be running.
  SdlVideo video{SdlVideo::Output::Offscreen};
  Window window{"", model, phone.fonts()};
  Stage stage{phone.device(), library, {}, 1};
  std::vector<std::string> log;
  // Declared last and so destroyed first, while the log and the stage that the callbacks use still
  // exist.
  Listeners listeners;
};

TEST_F(WindowTest, TheLeftButtonIsTheFingerWithinThePicture) {
  motion(10, 100);
  button(SDL_MOUSEBUTTONDOWN, 10, 100, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, 10, 20);
  button(SDL_MOUSEBUTTONUP, 10, 20);
  button(SDL_MOUSEBUTTONDOWN, 10, 80);
  motion(80, 200);
  button(SDL_MOUSEBUTTONUP, 80, 200);
  // A pixel counts by its centre, and the picture starts 80 pixels down: (10, 80) becomes 10.5 × 4
  // = 42 and 80.5 × 4 − 320 = 2. The presses with the right button and at y 20 leave no trace.
  EXPECT_THAT(log, ElementsAre("down 42 2", "move 322 482", "up 322 482"));
}

TEST_F(WindowTest, LeavingThePictureOrTheWindowEndsTheTouch) {
  button(SDL_MOUSEBUTTONDOWN, 10, 80);
  motion(10, 20);
  motion(10, 80);
  button(SDL_MOUSEBUTTONUP, 10, 80);
  button(SDL_MOUSEBUTTONDOWN, 80, 200);
  notice(SDL_WINDOWEVENT_LEAVE);
  // The touch ends at its last point inside, not where the mouse went. Coming back with the button
  // still held starts no new one.
  EXPECT_THAT(log, ElementsAre("down 42 2", "up 42 2", "down 322 482", "up 322 482"));
}

TEST_F(WindowTest, RunsOnlyWhileFocusedAndNotMinimized) {
  notice(SDL_WINDOWEVENT_EXPOSED);
  notice(SDL_WINDOWEVENT_MINIMIZED);
  notice(SDL_WINDOWEVENT_FOCUS_LOST);
  // Restored but still without focus, so the game stays inactive and the press after it is
  // ignored.
  notice(SDL_WINDOWEVENT_RESTORED);
  button(SDL_MOUSEBUTTONDOWN, 80, 200);
  EXPECT_THAT(log, ElementsAre("deactivated"));
  notice(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_THAT(log, ElementsAre("deactivated", "activated"));
}

TEST_F(WindowTest, ClosingTellsTheGameOnceAndEndsWithItsStatus) {
  listeners += stage.exiting.listen([this] { phone.system().exit(3); });
  send({SDL_QUIT});
  // The listener has already asked for the exit while the event was delivered, so the loop returns
  // that status without announcing the end again.
  EXPECT_EQ(runMainLoop(stage, phone, window), 3);
  EXPECT_THAT(log, ElementsAre("exiting"));
}

}  // namespace
}  // namespace tolvane
