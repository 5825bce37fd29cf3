#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "desktop/graphics/Bitmap.h"
#include "runtime/core/Geometry.h"

namespace tolvane {

/// A rectangle with round corners.
struct RoundedBox {
  Rect box;
  /// Clockwise from the top left.
  std::array<double, 4> radii{};

  /// How much of the pixel around `point` lies inside, from 0 to 1.
  double cover(Point point, double pixelsPerUnit) const;
};

/// All of a premultiplied colour's channels times `share`.
Pixel faded(Pixel color, double share);

/// An opaque picture of a page, painted in the page's units.
class Canvas {
 public:
  Canvas(int width, int height, int pixelsPerUnit);

  const Rect& area() const { return area_; }
  int pixelsPerUnit() const { return scale_; }

  void pushClip(const RoundedBox& shape) { clips_.push_back(shape); }
  void popClip();

  /// Lays `colorAt(point)`, premultiplied, over every pixel of `shape`.
  void paint(const RoundedBox& shape, auto colorAt) {
    Rect box = shape.box.intersection(area_);
    for (const RoundedBox& clip : clips_) box = box.intersection(clip.box);
    if (box.empty()) return;
    const auto pixel = [this](double units) {
      return static_cast<int>(std::lround(units * scale_));
    };
    const int left = pixel(box.left);
    const int right = pixel(box.right());
    for (int y = pixel(box.top), bottom = pixel(box.bottom()); y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const Point point{(x + 0.5) / scale_, (y + 0.5) / scale_};
        double cover = shape.cover(point, scale_);
        for (const RoundedBox& clip : clips_) cover *= clip.cover(point, scale_);
        blend(pixels_.at(x, y), colorAt(point), cover);
      }
    }
  }
  void fill(const RoundedBox& shape, Pixel color);

  /// Top first, each `height` units high but the last.
  std::vector<std::shared_ptr<const Bitmap>> strips(int height) const;

 private:
  static void blend(Pixel& below, Pixel above, double cover);

  Rect area_;
  int scale_;
  Bitmap pixels_;
  std::vector<RoundedBox> clips_;
};

}  // namespace tolvane
