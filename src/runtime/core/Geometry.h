#pragma once

#include <algorithm>
#include <cmath>

namespace tolvane {

struct Point {
  double x = 0;
  double y = 0;

  double length() const { return std::hypot(x, y); }

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  static Rect between(Point first, Point last) {
    return {first.x, first.y, last.x - first.x, last.y - first.y};
  }

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  Point centre() const { return {left + width / 2, top + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }

  bool contains(Point p) const {
    return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
  }
  /// Rectangles that only share an edge do not meet, and an empty one meets nothing.
  bool meets(const Rect& other) const { return !intersection(other).empty(); }
  Rect intersection(const Rect& other) const {
    return between({std::max(left, other.left), std::max(top, other.top)},
                   {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
  }
  /// The smallest rectangle around both; an empty one adds nothing.
  Rect joined(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  /// Scales, then turns clockwise, then moves.
  static Matrix placing(Point position, double scaleX, double scaleY, double degrees);

  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright rectangle around the transformed one.
  Rect operator()(const Rect& rect) const;
  /// First `inner`, then this.
  Matrix operator*(const Matrix& inner) const;
  /// Only for a matrix that does not flatten the plane.
  Matrix inverse() const;
  double determinant() const { return a * d - b * c; }

  bool operator==(const Matrix&) const = default;
};

}  // namespace tolvane
