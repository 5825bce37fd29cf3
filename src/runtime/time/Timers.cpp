#include "runtime/time/Timers.h"

#include <algorithm>

#include "runtime/device/Clock.h"

namespace tolvane {

Timers::Ticket Timers::after(Duration delay, std::function<void()> action) {
  const Ticket ticket{clock_.running() + std::max(delay, Duration::zero()), issued_++};
  pending_.emplace(ticket, std::move(action));
  return ticket;
}

// A call is always taken out of the queue before it is run or destroyed, because either may free
// an object that cancels timers of its own.

void Timers::cancel(const Ticket& ticket) {
  const auto cancelled = pending_.extract(ticket);
}

void Timers::cancelAll() {
  while (!pending_.empty()) cancel(pending_.begin()->first);
}

void Timers::fireDue() {
  const Ticket firstOfNextTurn{clock_.running(), issued_};
  while (!pending_.empty() && pending_.begin()->first < firstOfNextTurn) {
    pending_.extract(pending_.begin()).mapped()();
  }
}

std::optional<Duration> Timers::nextDue() const {
  if (pending_.empty()) return std::nullopt;
  return pending_.begin()->first.first;
}

void Timer::start() {
  stop();
  ticket_ = timers_.after(interval_, [this] { fire(); });
}

void Timer::stop() {
  if (const auto ticket = std::exchange(ticket_, std::nullopt)) timers_.cancel(*ticket);
}

void Timer::fire() {
  ticket_.reset();
  if (repeat_ == Repeat::Forever) start();
  // A copy, since the action may destroy this timer.
  const auto action = action_;
  action();
}

}  // namespace tolvane
