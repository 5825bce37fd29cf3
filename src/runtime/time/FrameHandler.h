#pragma once

#include <functional>
#include <utility>

#include "runtime/core/Signal.h"

namespace tolvane {

/// A function that its owner switches on and off the frame tick. Subscribing twice is subscribing
/// once, and keeps its place in the order.
class FrameHandler {
 public:
  FrameHandler(Signal<>& tick, std::function<void()> step) : tick_(tick), step_(std::move(step)) {}

  void subscribe() {
    if (!subscribed()) subscription_ = tick_.listen(step_);
  }
  void unsubscribe() { subscription_.cancel(); }
  bool subscribed() const { return subscription_.active(); }

 private:
  Signal<>& tick_;
  std::function<void()> step_;
  Subscription subscription_;
};

}  // namespace tolvane
