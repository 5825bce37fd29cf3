#pragma once

#include "runtime/display/Clip.h"

namespace tolvane {

class Main;

/// Picks a count of up to three digits, with an up and a down button for each.
class Counter : public Clip {
 public:
  class Owner {
   public:
    /// After every accepted press, also one that a bound left without effect.
    virtual void changeCounter(const Counter& counter) = 0;

   protected:
    ~Owner() = default;
  };

  using Clip::Clip;

  void _ini(Main& main, Owner& owner);
  void _remove() { listeners_.clear(); }

  // Neither of these sounds, reports or looks at `MAX_COUNT`.
  void resetCounter() { setCounterCount(0); }
  void setCounterCount(int newCount);

  /// The digits of `count` that the labels show.
  int handredCount() const;
  int tenCount() const;
  int oneCount() const;

  int count = 0;
  int MAX_COUNT = 200;

 private:
  void press(int step);

  Main* main_ = nullptr;
  Owner* rootScene = nullptr;
  Listeners listeners_;
};

}  // namespace tolvane
