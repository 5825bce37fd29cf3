#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "Figures.h"
#include "Process.h"
#include "Rows.h"
#include "Staging.h"
#include "desktop/SystemClock.h"
#include "desktop/audio/OpenAlSpeaker.h"
#include "desktop/window/MainLoop.h"
#include "desktop/window/Window.h"
#include "runtime/assets/Library.h"
#include "scratch/TemporaryFolder.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

constexpr int displayWidth = 1280;
constexpr int displayHeight = 1280;
/// For the curtain, and for whatever slides in behind it.
constexpr auto warmUp = 1500ms;
constexpr auto watchTime = 3s;

/// Makes an X server of our own the display of this program and of those that it starts. Their
/// sound is mixed as for a sound card, and then dropped.
void useVirtualDesktop() {
  static const Process server(
      {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
       sizeOf({.screenWidth = displayWidth, .screenHeight = displayHeight}) + "x24"});
  static const std::string display = ":" + server.readLine();
  setenv("DISPLAY", display.c_str(), true);
  setenv("ALSOFT_DRIVERS", "null", true);
  unsetenv("WAYLAND_DISPLAY");
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

/// A late save, and a browser that only says that it was opened.
class Installation {
 public:
  Installation() {
    useVirtualDesktop();
    TestGame game(SceneId::Title, makeLate, {.options = options()});
    game.quit();
    toDisplay_ = Point{displayWidth / 2.0, displayHeight / 2.0} - game.stage().view().centre();
    privacyButton = game.pointOf("p_btn").value();

    const auto browser = folder_.path() / "xdg-open";
    std::ofstream(browser) << "#!/bin/sh\necho opened\n";
    permissions(browser, std::filesystem::perms::owner_all);
  }

  Options options() const { return {.dataFolder = folder_.path() / "saves"}; }
  Process launch(const std::vector<std::string>& arguments = {}) const {
    std::vector<std::string> command{"env", "PATH=" + folder_.path().string(), GAME_PROGRAM,
                                     "--data-dir", options().dataFolder};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Process(command);
  }
  /// Clicks a point of the stage a hundred times a second, whether or not the window is there yet.
  Process clickAway(Point point) const {
    const auto whole = [](double value) { return std::to_string(static_cast<int>(value)); };
    point = point + toDisplay_;
    return Process({"xdotool", "mousemove", whole(point.x), whole(point.y), "click", "--delay",
                    "10", "--repeat", "10000", "1"});
  }

  Point privacyButton;

 private:
  TemporaryFolder folder_;
  Point toDisplay_;
};

/// From the start of the real program until it answers a click by opening the browser. Online a
/// notice lies over the title, and its link is clicked; offline the title's privacy button is.
void measureLaunch(benchmark::State& state, bool online) {
  const Installation installation;
  const Process mouse = installation.clickAway(online ? stageCentre : installation.privacyButton);
  std::vector<std::string> arguments;
  if (!online) arguments = {"--api-host", "127.0.0.1:1", "--web-host", "127.0.0.1:1"};
  Samples times;
  for ([[maybe_unused]] const auto step : state) {
    const auto start = WallClock::now();
    const Process game = installation.launch(arguments);
    game.readLine();
    times.add(millisecondsSince(start));
  }
  report(state,
         {{"to a touch answered", times.median(), "ms", 1000}, {"slowest", times.largest(), "ms"}});
}

void measureSuspension(benchmark::State& state) {
  const Installation installation;
  const Process game = installation.launch();
  std::this_thread::sleep_for(warmUp);
  Process({"xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid",
           std::to_string(game.id()), "--name", ".", "windowunmap", "getwindowpid"})
      .readLine();
  std::this_thread::sleep_for(warmUp);
  const CpuMeter cpu(game.id());
  for ([[maybe_unused]] const auto step : state) std::this_thread::sleep_for(watchTime);
  report(state, {{"CPU", cpu.percent(), "% of a core", 1}});
}

/// The real window, speaker and main loop, in this process so that the ticks can be timed.
void measurePacing(benchmark::State& state, SceneId scene) {
  const Installation installation;
  const Options options = installation.options();
  const Library& library = sharedLibrary();
  const SdlVideo video(SdlVideo::Output::Display);
  const SystemClock clock;
  const auto speaker = openSpeaker(library.folder(), clock);
  Phone phone(phoneSetup(options, library.folder()), clock, *speaker);
  Window window("", options.model, phone.fonts());
  Game game(phone.device(), library, 1, options);
  Stage& stage = game.stage();
  game.main().toScene(scene);

  std::optional<CpuMeter> cpu;
  std::optional<WallClock::time_point> lastTick;
  Samples gaps;
  std::int64_t firstFrame = 0;
  const Subscription ticks = stage.tick.listen([&] {
    if (!cpu) return;
    if (auto* battle = dynamic_cast<FieldScene*>(game.scene())) keepBrawling(*battle);
    if (lastTick) gaps.add(millisecondsSince(*lastTick));
    lastTick = WallClock::now();
  });
  stage.timers().after(warmUp, [&] {
    if (scene == lastField) {
      // Takes the mission's label away.
      stage.finger().down(stageCentre);
      stage.finger().up(stageCentre);
    }
    cpu.emplace(getpid());
    firstFrame = stage.frames();
    stage.timers().after(watchTime, [&] { phone.system().exit(0); });
  });
  for ([[maybe_unused]] const auto step : state) runMainLoop(stage, phone, window);

  const auto* battle = dynamic_cast<FieldScene*>(game.scene());
  if (game.main().isSwitching() || (battle && battle->isNoDamage)) {
    throw std::runtime_error("the scene was not in play");
  }
  report(state, {{"CPU", cpu.value().percent(), "% of a core"},
                 {"rate", static_cast<double>(stage.frames() - firstFrame) / toSeconds(watchTime),
                  "ticks/s"},
                 {"gap", gaps.median(), "ms"},
                 {"longest gap", gaps.largest(), "ms", 2000.0 / Main::gameFrameRate}});
}

}  // namespace

void addWindowRows() {
  addRow("window/launch/online", 5, [](auto& state) { measureLaunch(state, true); });
  addRow("window/launch/offline", 5, [](auto& state) { measureLaunch(state, false); });
  addRow("window/suspended", 1, measureSuspension);
  for (const NamedScene& scene : {NamedScene{"title", SceneId::Title},
                                  {"bakery", SceneId::Increase},
                                  {"battle", lastField}}) {
    addRow("window/" + scene.name, 1, [id = scene.id](auto& state) { measurePacing(state, id); });
  }
}

}  // namespace tolvane
