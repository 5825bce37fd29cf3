#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/time/Motion.h"

namespace tolvane {

class Clock;
class TweenRun;

/// A handle on a motion that was started. Dropping the handle does not stop it, and every call on
/// an empty handle is harmless.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenRun> run) : run_(std::move(run)) {}

  /// Started, and neither ended, stopped nor paused.
  bool isPlaying() const;
  bool isPaused() const;
  /// Leaves everything where it is; no further call is made.
  void stop();
  /// A paused tween keeps nothing alive.
  void pause();
  void resume();
  /// The way back, between the very values that this run started from and went to.
  Motion reversed() const;

  bool operator==(const Tween&) const = default;

 private:
  std::shared_ptr<TweenRun> run_;
};

/// Moves all running tweens on, in the order they were started.
class Tweens {
 public:
  enum class Repeat { Once, Forever };

  explicit Tweens(const Clock& clock) : clock_(clock) {}
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  Tween start(Motion motion, DisplayObject& owner, Repeat repeat);
  void update();
  void stopAll();
  bool anyRunning() const;
  /// When the next tween ends.
  std::optional<Duration> nextEnd() const;

 private:
  friend class TweenRun;

  const Clock& clock_;
  std::vector<std::shared_ptr<TweenRun>> runs_;
};

}  // namespace tolvane
