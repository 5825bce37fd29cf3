#pragma once

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"

namespace tolvane {

enum class Touchable {
  Yes,
  /// Touches pass through it and its children.
  No,
  /// It is the target of its children's touches too.
  AsWhole,
};

/// The plain properties of a display object, which assets, code and tweens all set freely.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  /// Degrees, clockwise.
  double rotation = 0;
  double alpha = 1;
  /// From 0 to 1, toward white; applied after `tint`.
  double glow = 0;
  ColorTransform tint;
  bool visible = true;
  Touchable touchable = Touchable::Yes;

  Point position() const { return {x, y}; }
  void moveTo(double newX, double newY) {
    x = newX;
    y = newY;
  }
  void moveTo(Point point) { moveTo(point.x, point.y); }
  void setScale(double scale) { scaleX = scaleY = scale; }
  /// From its own coordinates to its parent's.
  Matrix matrix() const { return Matrix::placing(position(), scaleX, scaleY, rotation); }
};

/// Something that keyframes and tweens can animate.
using Property = double Pose::*;

}  // namespace tolvane
