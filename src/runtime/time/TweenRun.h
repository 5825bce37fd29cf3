#pragma once

#include <memory>
#include <vector>

#include "runtime/time/Tween.h"

namespace tolvane {

/// One playing of a motion: what a `Tween` is a handle on.
class TweenRun : public std::enable_shared_from_this<TweenRun> {
 public:
  /// `Ending` lasts for the update that reaches the end, while the last calls are made.
  enum class State { Paused, Playing, Ending, Over };

  /// Begins paused at time 0.
  TweenRun(Tweens& tweens, Motion motion, DisplayObject& owner, Tweens::Repeat repeat);

  State state() const { return state_; }
  bool repeats() const { return repeat_ == Tweens::Repeat::Forever; }
  Duration end() const { return startedAt_ + length_; }
  /// The motion with the start and end values of the steps that have begun filled in.
  const Motion& resolved() const { return motion_; }

  void update();
  void stop();
  void pause();
  void resume();
  /// True when the list of running tweens is to drop it; resuming enters it again.
  bool leaveListUnlessPlaying();

 private:
  enum class Progress { Waiting, Begun, Done };

  Duration now() const;
  void runUntil(Duration time);
  bool runStep(Motion::Step& step, Progress& progress, Duration time);
  void startOver();

  Tweens& tweens_;
  Motion motion_;
  /// The untouched motion, for a run that repeats.
  Motion original_;
  std::vector<Progress> progress_;
  std::weak_ptr<DisplayObject> owner_;
  std::vector<std::shared_ptr<DisplayObject>> keptAlive_;
  Tweens::Repeat repeat_;
  Duration length_;
  Duration startedAt_;
  Duration pausedAt_;
  State state_ = State::Paused;
  bool listed_ = false;
};

}  // namespace tolvane
