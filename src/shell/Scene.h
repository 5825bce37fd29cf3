#pragma once

#include <string_view>

#include "runtime/display/Clip.h"

namespace tolvane {

class Main;

/// One screen of the game. It is built behind the closed curtain, and runs from `_start`, when the
/// curtain opens, until `_remove`, when the next scene is asked for.
class Scene : public Clip {
 public:
  Scene(Main& owner, const Symbol& symbol);
  Scene(Main& owner, std::string_view symbolName);

  /// Only the first call counts.
  void _start();
  /// Does nothing before `_start` or when repeated.
  void _remove();
  bool isRunning() const { return phase_ == Phase::Running; }

  Main& main;

 protected:
  virtual void onStart() {}
  /// Called once, and only after `onStart`. `listeners` has been cleared by then.
  virtual void onRemove() {}

  /// What the scene listens to while it runs: its buttons, the frame tick.
  Listeners listeners;

 private:
  enum class Phase { Built, Running, Removed };

  Phase phase_ = Phase::Built;
};

}  // namespace tolvane
