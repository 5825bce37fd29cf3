#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/Time.h"
#include "runtime/display/Pose.h"
#include "runtime/time/Ease.h"

namespace tolvane {

class DisplayObject;

/// The description of an animation on real time. Nothing happens until an object animates it:
///
///     animate(sequence(to(body).byY(-60).in(300ms).ease(cubicOut),
///                      to(body).byY(+60).in(300ms).ease(cubicIn)).then([this] { land(); }));
struct Motion {
  struct Change {
    Property property;
    /// When not given, the value that the property has when its step starts.
    std::optional<double> from;
    double to;
    bool relative;
  };

  /// Changes properties of a target, or calls a function, or only takes time.
  struct Step {
    Duration start{};
    Duration length{};
    std::weak_ptr<DisplayObject> target{};
    std::vector<Change> changes{};
    Ease ease = linear;
    bool backwards = false;
    std::function<void()> action{};
  };

  std::vector<Step> steps;

  Duration length() const;
  /// This, and then a call. The tween no longer counts as playing during that call.
  Motion then(std::function<void()> action) const;
  /// The same way backwards in time, without the calls.
  Motion reversed() const;
};

/// A motion of one step. Without `in` it takes no time.
class Move : public Motion {
 public:
  explicit Move(DisplayObject& target);

  Move& x(double value) { return change(&Pose::x, value); }
  Move& y(double value) { return change(&Pose::y, value); }
  Move& position(Point point) { return x(point.x).y(point.y); }
  Move& scaleX(double value) { return change(&Pose::scaleX, value); }
  Move& scaleY(double value) { return change(&Pose::scaleY, value); }
  Move& scale(double value) { return scaleX(value).scaleY(value); }
  Move& rotation(double degrees) { return change(&Pose::rotation, degrees); }
  Move& alpha(double value) { return change(&Pose::alpha, value); }

  /// Relative to where the step starts.
  Move& byX(double distance) { return change(&Pose::x, distance, true); }
  Move& byY(double distance) { return change(&Pose::y, distance, true); }

  /// Starts the properties named so far at `value`: `to(panel).y(480).from(2000)`.
  Move& from(double value);
  Move& in(Duration time);
  Move& ease(Ease curve);

 private:
  Move& change(Property property, double end, bool relative = false);
};

inline Move to(DisplayObject& target) {
  return Move(target);
}
Motion delay(Duration time);
Motion call(std::function<void()> action);
Motion sequenceOf(const std::vector<Motion>& motions);
Motion parallelOf(const std::vector<Motion>& motions);

template <class... Motions>
Motion sequence(const Motions&... motions) {
  return sequenceOf({motions...});
}

template <class... Motions>
Motion parallel(const Motions&... motions) {
  return parallelOf({motions...});
}

}  // namespace tolvane
