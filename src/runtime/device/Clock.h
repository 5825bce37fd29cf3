#pragma once

#include <chrono>

#include "runtime/core/Time.h"

namespace tolvane {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Time since the launch. It never goes back.
  virtual Duration running() const = 0;
  /// Unix time as the player has set it. It may jump either way.
  virtual std::chrono::milliseconds wall() const = 0;

  std::chrono::seconds wallSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(wall());
  }
};

/// A clock that moves only when told.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::chrono::milliseconds wall = {}) : wallAtLaunch_(wall) {}

  Duration running() const override { return running_; }
  std::chrono::milliseconds wall() const override {
    return wallAtLaunch_ + std::chrono::duration_cast<std::chrono::milliseconds>(running_);
  }

  void advance(Duration time) { running_ += time; }
  /// Moves the wall clock alone.
  void jump(std::chrono::milliseconds time) { wallAtLaunch_ += time; }

 private:
  Duration running_{};
  std::chrono::milliseconds wallAtLaunch_;
};

}  // namespace tolvane
