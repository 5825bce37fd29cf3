#include "Figures.h"
#include "Rows.h"
#include "Screen.h"
#include "Staging.h"
#include "Tour.h"

namespace tolvane {
namespace {

constexpr double millisecondsPerFrame = 1000.0 / Main::gameFrameRate;

/// From the request to the last pixel of the started scene under the curtain, with none of its
/// pictures or glyphs loaded. The curtain's ticks are run, but not waited for.
double timeFirstDraw(SceneId scene, const Launch& launch) {
  TestGame game(launch);
  makeLate(game.save());
  Screen screen(game, Screen::Extent::Whole);
  // The curtain alone, on which the graphics driver sets itself up as it does at a launch.
  game.waitFrames(5);
  screen.draw();
  return millisecondsOf([&] {
    game.main().toScene(scene);
    game.awaitStart();
    screen.draw();
  });
}

void measureScene(benchmark::State& state, SceneId scene, const PhoneModel& phone) {
  const Launch launch{.options = {.model = phone}};
  Samples firstDraws;
  for ([[maybe_unused]] const auto step : state) firstDraws.add(timeFirstDraw(scene, launch));

  TestGame game(SceneId::Title, makeLate, launch);
  Screen screen(game, Screen::Extent::Corner);
  Samples megabytes;
  Samples stalls;
  bool first = true;
  tour(game, scene, [&] {
    const double time = millisecondsOf([&] { screen.draw(); });
    if (!std::exchange(first, false)) stalls.add(time);
    megabytes.add(static_cast<double>(screen.textureBytes()) / 1e6);
  });
  report(state, {{"first draw", firstDraws.median(), "ms", 150},
                 {"textures", megabytes.largest(), "MB", 128},
                 {"longest stall", stalls.largest(), "ms", millisecondsPerFrame}});
}

}  // namespace

void addSceneRows() {
  for (const PhoneModel& phone : phones) {
    for (const NamedScene& scene : allScenes()) {
      addRow("scene/" + sizeOf(phone) + "/" + scene.name, 3,
             [&phone, id = scene.id](auto& state) { measureScene(state, id, phone); });
    }
  }
}

}  // namespace tolvane
