#pragma once

#include <optional>

#include "runtime/core/Time.h"

namespace tolvane {

/// A part of the machine that works in the game's one thread, between frames.
class Polled {
 public:
  virtual ~Polled() = default;

  /// Does what is due, and delivers its notices.
  virtual void poll() = 0;
  /// The running time by which `poll` has to be called again; none while it is idle.
  virtual std::optional<Duration> nextPoll() const = 0;
};

}  // namespace tolvane
