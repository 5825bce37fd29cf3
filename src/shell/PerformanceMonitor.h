#pragma once

#include <cstdint>

#include "runtime/display/Clip.h"
#include "runtime/time/Timers.h"

namespace tolvane {

/// Shows the frame rate and the most memory used so far, when `Settings::debug` is on.
class PerformanceMonitor final : public Clip {
 public:
  explicit PerformanceMonitor(Stage& stage);

 private:
  void update();

  std::int64_t framesBefore_;
  Timer everySecond_;
};

}  // namespace tolvane
