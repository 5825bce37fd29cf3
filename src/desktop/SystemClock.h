/*
 * Gives two times: one counted from the clock's construction, which never runs backwards, and the
 * wall time, which jumps when the system's clock is set.
 */
#pragma once

#include "runtime/device/Clock.h"

namespace tolvane {

class SystemClock final : public Clock {
 public:
  Duration running() const override {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - launch_);
  }
  std::chrono::milliseconds wall() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
  }

 private:
  std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

}  // namespace tolvane
