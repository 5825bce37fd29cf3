/*
 * Drives the game in turns: poll the phone, let the stage run what is due, draw, then sleep until
 * the next due time or an event. The due time is asked for last, since the steps before it can
 * change it.
 */
#include "desktop/window/MainLoop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

#include "desktop/Phone.h"
#include "desktop/window/Window.h"
#include "runtime/Stage.h"

namespace tolvane {
namespace {

/// A signal may reach another thread and wake nobody, so the loop looks this often.
constexpr Duration longestSleep = 200ms;

std::atomic<bool> exitSignalled = false;

}  // namespace

void catchExitSignals() {
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { exitSignalled = true; });
}

void openInSystemBrowser(const std::string& url) {
  SDL_OpenURL(url.c_str());
}

int runMainLoop(Stage& stage, Phone& phone, Window& window) {
  SimulatedSystem& system = phone.system();
  Listeners listeners;
  listeners += system.texturesReleased.listen([&window] { window.releaseTextures(); });

  while (!system.exitStatus()) {
    if (window.closed() || exitSignalled) {
      // Lets listeners act before the loop ends; if no exit status is set, the result is 0.
      stage.exiting.emit();
      break;
    }
    phone.poll();
    stage.turn();
    window.show(stage);

    const std::optional<Duration> due = earliest(stage.nextWake(), phone.nextPoll());
    // A time already past gives a negative wait, which deliverEvents() treats as zero.
    window.deliverEvents(
        stage, due ? std::min(*due - phone.clock().running(), longestSleep) : longestSleep);
  }
  return system.exitStatus().value_or(0);
}

}  // namespace tolvane
