/*
 * Starts runs, gives out handles on them and moves the listed ones on at each update. A run enters
 * the list when it is resumed and leaves it in the first update that finds it no longer playing.
 */
#include "runtime/time/Tween.h"

#include <algorithm>
#include <utility>

#include "runtime/time/TweenRun.h"

namespace tolvane {

using State = TweenRun::State;

bool Tween::isPlaying() const {
  return run_ && run_->state() == State::Playing;
}

bool Tween::isPaused() const {
  return run_ && run_->state() == State::Paused;
}

void Tween::stop() {
  if (run_) run_->stop();
}

void Tween::pause() {
  if (run_) run_->pause();
}

void Tween::resume() {
  if (run_) run_->resume();
}

Motion Tween::reversed() const {
  return run_ ? run_->resolved().reversed() : Motion{};
}

Tween Tweens::start(Motion motion, DisplayObject& owner, Repeat repeat) {
  const auto run = std::make_shared<TweenRun>(*this, std::move(motion), owner, repeat);
  // A run is made paused, so resuming is what enters it in the list. The update then plays time 0
  // at once, so a motion without length has ended before the handle is returned.
  run->resume();
  run->update();
  return Tween(run);
}

void Tweens::update() {
  // A copy, since a call may start further tweens.
  for (const auto& run : std::vector(runs_)) run->update();

  // Holds the runs until the list is whole again, since freeing one may destroy objects whose code
  // uses the list.
  std::vector<std::shared_ptr<TweenRun>> dropped;
  std::erase_if(runs_, [&](const auto& run) {
    if (!run->leaveListUnlessPlaying()) return false;
    dropped.push_back(run);
    return true;
  });
}

void Tweens::stopAll() {
  for (const auto& run : std::exchange(runs_, {})) run->stop();
}

bool Tweens::anyRunning() const {
  return std::ranges::any_of(runs_, [](const auto& run) { return run->state() == State::Playing; });
}

std::optional<Duration> Tweens::nextEnd() const {
  std::optional<Duration> next;
  for (const auto& run : runs_) {
    if (run->state() == State::Playing && !run->repeats()) next = earliest(next, run->end());
  }
  return next;
}

}  // namespace tolvane
