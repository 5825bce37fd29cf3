#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Touch.h"

namespace tolvane {

class Container;

/// Turns the one finger's movements, in stage coordinates, into events on display objects.
class TouchRouter {
 public:
  explicit TouchRouter(Container& root) : root_(root) {}

  void down(Point point);
  /// Ignored unless the finger is down, as is `up`.
  void move(Point point);
  void up(Point point);
  /// The finger is gone without a release, so nothing is tapped.
  void cancel();

  /// What a touch at `point` would have as its target, or null.
  DisplayObject* targetAt(Point point) const;
  /// The finger is down, and did not come down on `object`.
  bool holdsOtherThan(const DisplayObject& object) const;

 private:
  /// A target and its ancestors, innermost first.
  using Chain = std::vector<std::shared_ptr<DisplayObject>>;

  Chain chainAt(Point point) const;
  void hover(const Chain& chain, Point point);
  static void bubble(Touch kind, const Chain& chain, Point point);

  Container& root_;
  std::vector<std::weak_ptr<DisplayObject>> hovered_;
  std::weak_ptr<DisplayObject> pressed_;
  Point last_;
  bool isDown_ = false;
};

}  // namespace tolvane
