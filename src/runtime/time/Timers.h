#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "runtime/core/Time.h"

namespace tolvane {

class Clock;

/// The queue of delayed calls. Those due together are made in the order they were asked for, and
/// a delay of 0 waits for the next turn of the loop.
class Timers {
 public:
  using Ticket = std::pair<Duration, std::uint64_t>;

  explicit Timers(const Clock& clock) : clock_(clock) {}
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  /// Game code uses `DisplayObject::after` or a `Timer`, which see to the lifetimes.
  Ticket after(Duration delay, std::function<void()> action);
  void cancel(const Ticket& ticket);
  void cancelAll();

  void fireDue();
  std::optional<Duration> nextDue() const;

 private:
  const Clock& clock_;
  std::map<Ticket, std::function<void()>> pending_;
  std::uint64_t issued_ = 0;
};

/// A timer that its owner can stop, and that stops with its owner.
class Timer {
 public:
  enum class Repeat { Once, Forever };

  Timer(Timers& timers, Duration interval, Repeat repeat, std::function<void()> action)
      : timers_(timers), interval_(interval), repeat_(repeat), action_(std::move(action)) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { stop(); }

  /// Counts a whole interval from now, also when it was running.
  void start();
  void stop();
  bool running() const { return ticket_.has_value(); }

 private:
  void fire();

  Timers& timers_;
  Duration interval_;
  Repeat repeat_;
  std::function<void()> action_;
  std::optional<Timers::Ticket> ticket_;
};

}  // namespace tolvane
