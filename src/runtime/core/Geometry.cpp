/*
 * Joins rectangles and builds, applies, combines and inverts the matrices that place them.
 */
#include "runtime/core/Geometry.h"

#include <cmath>
#include <numbers>

namespace tolvane {

Rect Rect::joined(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return between({std::min(left, other.left), std::min(top, other.top)},
                 {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Matrix Matrix::placing(Point position, double scaleX, double scaleY, double degrees) {
  if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
  const double radians = degrees * std::numbers::pi / 180;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  // With scales 2 and 3 and a turn of 90 degrees, (1, 0) goes to (0, 2) and (0, 1) to (-3, 0).
  return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

Rect Matrix::operator()(const Rect& rect) const {
  const Point corner = (*this)(Point{rect.left, rect.top});
  const Point across{a * rect.width, b * rect.width};
  const Point down{c * rect.height, d * rect.height};
  // Only edges that point left or up move the corner. A 4 by 2 rectangle at the origin, turned by
  // 90 degrees, has `down` at (-2, 0), so it starts at x = -2 and is 2 by 4.
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
          std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = (*this)(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Matrix Matrix::inverse() const {
  const double scale = 1 / determinant();
  // The last two entries are chosen so that (tx, ty) goes back to (0, 0).
  return {d * scale,
          -b * scale,
          -c * scale,
          a * scale,
          (c * ty - d * tx) * scale,
          (b * tx - a * ty) * scale};
}

}  // namespace tolvane
