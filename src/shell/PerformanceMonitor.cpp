/*
 * Once a second, a repeating timer writes the frames since its last call and the process's peak
 * memory into `figures`; being a peak, the memory figure does not fall.
 */
#include "shell/PerformanceMonitor.h"

#include <sys/resource.h>

#include "runtime/Stage.h"
#include "runtime/display/TextField.h"

namespace tolvane {

PerformanceMonitor::PerformanceMonitor(Stage& stage)
    : Clip(stage, "PerformanceMonitor"),
      framesBefore_(stage.frames()),
      everySecond_(stage.timers(), 1s, Timer::Repeat::Forever, [this] { update(); }) {
  everySecond_.start();
}

void PerformanceMonitor::update() {
  // Reads the old count and stores the present one in one step: 1000 and then 1024 shows 24 fps.
  const auto frames = stage().frames() - std::exchange(framesBefore_, stage().frames());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  child<TextField>("figures").setText(std::to_string(frames) + " fps\n" +
                                      std::to_string(usage.ru_maxrss / 1024) + " MB");
}

}  // namespace tolvane
