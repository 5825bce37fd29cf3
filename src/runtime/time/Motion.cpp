/*
 * Builds motions as flat lists of steps, each with its own start time, so that a player needs no
 * nesting. A move fills in its one step through chained calls, while delays and calls are motions
 * of one step. Combining motions copies the steps of the parts into one list, with their starts
 * shifted only in a sequence.
 */
#include "runtime/time/Motion.h"

#include <algorithm>

#include "runtime/display/DisplayObject.h"

namespace tolvane {

Duration Motion::length() const {
  Duration end{};
  for (const Step& step : steps) end = std::max(end, step.start + step.length);
  return end;
}

Motion Motion::then(std::function<void()> action) const {
  return sequence(*this, call(std::move(action)));
}

// A step from 0 to 100 ms in a motion of 400 ms runs from 300 to 400 ms on the way back.
Motion Motion::reversed() const {
  const Duration total = length();
  Motion back;
  for (Step step : std::vector(steps.rbegin(), steps.rend())) {
    if (step.action) continue;
    step.start = total - step.start - step.length;
    step.backwards = !step.backwards;
    back.steps.push_back(std::move(step));
  }
  return back;
}

Move::Move(DisplayObject& target) {
  steps.push_back({.target = target.shared_from_this()});
}

Move& Move::from(double value) {
  // A start given earlier stays: `x(1).from(2).y(3).from(4)` starts x at 2 and y at 4.
  for (Change& change : steps.front().changes) change.from = change.from.value_or(value);
  return *this;
}

Move& Move::in(Duration time) {
  steps.front().length = time;
  return *this;
}

Move& Move::ease(Ease curve) {
  steps.front().ease = curve;
  return *this;
}

Move& Move::change(Property property, double end, bool relative) {
  steps.front().changes.push_back({property, std::nullopt, end, relative});
  return *this;
}

Motion delay(Duration time) {
  return {{{.length = time}}};
}

Motion call(std::function<void()> action) {
  return {{{.action = std::move(action)}}};
}

Motion sequenceOf(const std::vector<Motion>& motions) {
  Motion all;
  Duration offset{};
  for (const Motion& motion : motions) {
    for (const Motion::Step& step : motion.steps) all.steps.emplace_back(step).start += offset;
    // The whole length counts, so a delay at the end of one part holds back the next.
    offset += motion.length();
  }
  return all;
}

Motion parallelOf(const std::vector<Motion>& motions) {
  Motion all;
  for (const Motion& motion : motions) {
    all.steps.insert(all.steps.end(), motion.steps.begin(), motion.steps.end());
  }
  return all;
}

}  // namespace tolvane
