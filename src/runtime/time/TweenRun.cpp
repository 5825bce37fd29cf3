/*
 * Plays one motion against the clock. An update turns the clock into the time since `startedAt_`,
 * walks the steps that have started by then, and writes the eased values into their targets.
 * Pausing and repeating only shift `startedAt_`. A run that plays once keeps its owner's lineage
 * and its targets alive while it plays, but a repeating run holds none of them and stops once its
 * owner is gone.
 */
#include "runtime/time/TweenRun.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/device/Clock.h"
#include "runtime/display/DisplayObject.h"

namespace tolvane {

TweenRun::TweenRun(Tweens& tweens, Motion motion, DisplayObject& owner, Tweens::Repeat repeat)
    : tweens_(tweens),
      motion_(std::move(motion)),
      progress_(motion_.steps.size(), Progress::Waiting),
      owner_(owner.shared_from_this()),
      repeat_(repeat),
      length_(motion_.length()),
      startedAt_(now()),
      pausedAt_(startedAt_) {
  // Sorted so that `runUntil` can return at the first step still to come. The sort is stable, so
  // steps with the same start keep the order in which they were given.
  std::ranges::stable_sort(motion_.steps, {}, &Motion::Step::start);
  if (repeats()) original_ = motion_;
}

Duration TweenRun::now() const {
  return tweens_.clock_.running();
}

void TweenRun::update() {
  if (state_ != State::Playing) return;
  // Held here as well, since a call may stop this run and so let go of the caller's own object.
  const auto owner = owner_.lock();
  if (!owner) return stop();

  const Duration time = now() - startedAt_;
  if (time < length_) return runUntil(time);
  // A repeating motion without length would divide by zero below, so it ends like one that plays
  // once.
  if (repeats() && length_ > Duration::zero()) {
    runUntil(length_);
    // With a length of 400 ms and 900 ms gone, the start moves on by 800 ms and the new round is
    // played up to 100 ms. The round in between is skipped, along with its calls.
    startedAt_ += time - time % length_;
    startOver();
    return runUntil(time % length_);
  }
  // Set before the remaining steps run, so that pausing or resuming from their calls does nothing.
  state_ = State::Ending;
  runUntil(length_);
  stop();
}

void TweenRun::runUntil(Duration time) {
  for (std::size_t index = 0; index < motion_.steps.size(); ++index) {
    Motion::Step& step = motion_.steps[index];
    // The state is looked at before each step, because the call of the step before may have
    // stopped or paused this run.
    if (step.start > time || state_ == State::Over || state_ == State::Paused) return;
    if (progress_[index] != Progress::Done && !runStep(step, progress_[index], time)) stop();
  }
}

/// False when the step's target is gone.
bool TweenRun::runStep(Motion::Step& step, Progress& progress, Duration time) {
  const bool beginning = progress == Progress::Waiting;
  const bool ending = time >= step.start + step.length;
  // Marked before the call is made, so that a call which pauses the run is not made again after
  // resuming.
  progress = ending ? Progress::Done : Progress::Begun;
  if (step.action) {
    // The call may stop or pause this run, which empties `keptAlive_`; the copy holds the objects
    // until the call returns.
    const auto stillNeeded = keptAlive_;
    step.action();
  }
  if (step.changes.empty()) return true;

  const auto target = step.target.lock();
  if (!target) return false;
  // A step without length is always ending here, so the division never meets a zero.
  const double gone = ending ? 1 : toSeconds(time - step.start) / toSeconds(step.length);
  const double share = step.backwards ? 1 - gone : gone;
  // The ends are met exactly, because game code compares positions for equality.
  const double way = share == 0 || share == 1 ? share : step.ease(share);
  for (Motion::Change& change : step.changes) {
    double& value = *target.*change.property;
    const double from = change.from.value_or(value);
    if (beginning) {
      // Fixes the change on its first pass: `byY(-60)` on a y of 100 becomes from 100 to 40. Later
      // passes start from these values and not from the moving property, and `resolved` hands them
      // on for the way back.
      change = {change.property, from, change.relative ? from + change.to : change.to, false};
    }
    value = std::lerp(from, change.to, way);
  }
  return true;
}

void TweenRun::startOver() {
  // The original has no filled-in values, so relative changes start from where the last round left
  // off: two rounds of `byX(10)` move 20.
  motion_ = original_;
  std::ranges::fill(progress_, Progress::Waiting);
}

void TweenRun::stop() {
  state_ = State::Over;
  // Moved out first: letting go may destroy objects that hold a handle on this run.
  const auto released = std::exchange(keptAlive_, {});
}

void TweenRun::pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  pausedAt_ = now();
  const auto released = std::exchange(keptAlive_, {});
}

void TweenRun::resume() {
  if (state_ != State::Paused) return;
  const auto owner = owner_.lock();
  if (!owner) return stop();

  state_ = State::Playing;
  // Leaves out the time spent paused: started at 1000 ms, paused at 1200 and resumed at 1500, the
  // run counts from 1300 and has 200 ms behind it, as before.
  startedAt_ += now() - pausedAt_;
  if (!repeats()) {
    keptAlive_ = owner->lineage();
    for (const Motion::Step& step : motion_.steps) keptAlive_.push_back(step.target.lock());
  }
  // A run that is paused and resumed between two updates is still in the list and must not enter
  // it twice.
  if (!std::exchange(listed_, true)) tweens_.runs_.push_back(shared_from_this());
}

bool TweenRun::leaveListUnlessPlaying() {
  listed_ = state_ == State::Playing;
  return !listed_;
}

}  // namespace tolvane
