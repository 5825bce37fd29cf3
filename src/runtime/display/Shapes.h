#pragma once

#include <optional>

#include "runtime/display/DisplayObject.h"

namespace tolvane {

/// A display object without children that fills a rectangle of its own coordinates.
class Shape : public DisplayObject {
 public:
  Shape(Stage& stage, const Rect& area) : DisplayObject(stage), area_(area) {}

  const Rect& area() const { return area_; }

 protected:
  Rect boundsUnder(const Matrix& matrix) const override { return matrix(area_); }
  void setArea(const Rect& area) { area_ = area; }

 private:
  Rect area_;
};

class Picture final : public Shape {
 public:
  Picture(Stage& stage, const Image& image) : Picture(stage, image, image.box, 0) {}
  /// Stretched over `area`, but for a border of `slice` units.
  Picture(Stage& stage, const Image& image, const Rect& area, double slice)
      : Shape(stage, area), image_(&image), slice_(slice) {}

  const Image& image() const { return *image_; }
  /// Shows another image, at that image's own size.
  void setImage(const Image& image);

 private:
  void drawSelf(const Paint& paint, DrawList& list) const override;

  const Image* image_;
  double slice_;
};

/// An image repeated from the area's top-left corner.
class Tiles final : public Shape {
 public:
  Tiles(Stage& stage, const Image& image, const Rect& area) : Shape(stage, area), image_(image) {}

 private:
  void drawSelf(const Paint& paint, DrawList& list) const override;

  const Image& image_;
};

/// A plain rectangle. Without a colour it is unseen, but measured and touched all the same.
class Box final : public Shape {
 public:
  Box(Stage& stage, const Rect& area, std::optional<Color> color)
      : Shape(stage, area), color_(color) {}

 private:
  void drawSelf(const Paint& paint, DrawList& list) const override;

  std::optional<Color> color_;
};

}  // namespace tolvane
