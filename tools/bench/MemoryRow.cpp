/*
 * Checks that memory stops growing once the game has been everywhere. Each round visits all
 * scenes, draws them and notes the process's memory at the end; the last round is then compared
 * with the first.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "Figures.h"
#include "Rows.h"
#include "Screen.h"
#include "Staging.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

constexpr int rounds = 10;

/// In megabytes.
struct Memory {
  double resident;
  double allocated;
};

Memory memoryNow() {
  double size = 0;
  double pages = 0;
  // The first two fields are the total and the resident size in pages. The total is read only to
  // get past it.
  std::ifstream("/proc/self/statm") >> size >> pages;
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are not part of uordblks, so they are added.
  return {pages * getpagesize() / 1e6, static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6};
}

void measureMemory(benchmark::State& state) {
  TestGame game(SceneId::Title, makeLate);
  Screen screen(game, Screen::Extent::Corner);
  std::vector<Memory> after;
  for ([[maybe_unused]] const auto round : state) {
    for (const NamedScene& scene : allScenes()) {
      game.goTo(scene.id);
      game.wait(2s);
      screen.draw();
      // Takes the events gathered so far, which would otherwise pile up and look like growth.
      game.events();
    }
    after.push_back(memoryNow());
  }
  // What the first round loads is the baseline: 100 MB then and 104 MB at the end give 4 %.
  const auto growth = [&](double Memory::*kind) {
    return 100 * (after.back().*kind / after.front().*kind - 1);
  };
  report(state, {{"resident grows", growth(&Memory::resident), "%", 5},
                 {"heap grows", growth(&Memory::allocated), "%", 5},
                 {"after 20 scenes", after.front().resident, "MB"},
                 {"after 200", after.back().resident, "MB"}});
}

}  // namespace

void addMemoryRow() {
  addRow("memory", rounds, measureMemory);
}

}  // namespace tolvane
