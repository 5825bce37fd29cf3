#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tolvane {

/// A listener hears its signal for as long as this is kept. Either may be destroyed first.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}

  void cancel() { listener_.reset(); }
  bool active() const { return listener_ != nullptr; }

 private:
  std::shared_ptr<void> listener_;
};

/// Everything that one owner listens to: `listeners_ += button.onTap(…)`, and `clear()` to stop.
class Listeners {
 public:
  void operator+=(Subscription subscription) { all_.push_back(std::move(subscription)); }
  void clear() { all_.clear(); }

 private:
  std::vector<Subscription> all_;
};

/// Calls its listeners in the order they subscribed. One that subscribes during a call waits for
/// the next; one that is cancelled during a call is not called any more.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription listen(Listener listener) {
    std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
    auto owned = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(owned);
    return Subscription(std::move(owned));
  }

  void emit(Args... args) const {
    // A copy, since a listener may subscribe another or destroy this very signal.
    for (const auto& weak : std::vector(listeners_)) {
      if (const auto listener = weak.lock()) (*listener)(args...);
    }
  }

  bool heard() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const auto& weak) { return !weak.expired(); });
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace tolvane
