/*
 * Starts the game: `CommandLine` parses the options and calls `play`, which sets up the devices,
 * the server and the game, and runs the main loop. The locals are destroyed in reverse, so the
 * game goes before the library, window and phone that it was built on.
 */
#include <future>
#include <optional>
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "desktop/FolderLock.h"
#include "desktop/Folders.h"
#include "desktop/SystemClock.h"
#include "desktop/audio/OpenAlSpeaker.h"
#include "desktop/window/MainLoop.h"
#include "desktop/window/Window.h"
#include "runtime/assets/Library.h"
#include "server/StandInServer.h"
#include "shell/Settings.h"

namespace tolvane {
namespace {

const std::string title(Settings::appTitle);

int play(Options options) {
  catchExitSignals();
  // Declared before `reading`, whose thread refers to it: should a later step throw, the future
  // waits for that thread before the path is gone.
  const std::filesystem::path assets = findAssets();
  // Reading it takes about as long as opening the window, so the two go on together.
  auto reading = std::async(std::launch::async, [&] { return std::make_unique<Library>(assets); });
  const FolderLock lock(options.dataFolder);
  const SdlVideo video(SdlVideo::Output::Display);

  std::optional<StandInServer> standIn;
  if (options.apiHost.empty() && options.pushHost.empty() && options.webHost.empty()) {
    standIn.emplace(StandInServer::Setup{assets, options.testAds});
    options.apiHost = options.pushHost = options.webHost = standIn->host();
  }

  const SystemClock clock;
  const auto speaker = openSpeaker(assets, clock);
  Phone phone(phoneSetup(options, assets), clock, *speaker);
  const Subscription browser = phone.system().browserOpened.listen([&](const std::string& url) {
    openInSystemBrowser(standIn ? standIn->reachable(url) : url);
  });
  Window window(title, options.model, phone.fonts());
  // Waits for the reading to finish, and throws here whatever went wrong in it.
  const std::unique_ptr<const Library> library = reading.get();
  window.setIcon(library->bitmap("BreadBitmap0"));
  Game game(phone.device(), *library, std::random_device()(), options);
  return runMainLoop(game.stage(), phone, window);
}

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) {
  return tolvane::CommandLine("tolvane", tolvane::title).run(argc, argv, tolvane::play);
}
