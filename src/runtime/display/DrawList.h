#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "runtime/assets/Image.h"
#include "runtime/core/Color.h"
#include "runtime/text/TextLayout.h"

namespace tolvane {

class Bitmap;

/// How a shape gets onto the stage.
struct Paint {
  /// From the shape's coordinates to the stage's.
  Matrix matrix;
  ColorTransform color;
  double alpha = 1;
  /// Nothing is drawn outside it. In stage coordinates.
  Rect clip;

  bool operator==(const Paint&) const = default;
};

struct ImageQuad {
  const Image* image;
  /// The part of the image, in shares of its size.
  Rect source;
  Rect area;

  bool operator==(const ImageQuad&) const = default;
};

struct ColorQuad {
  Color color;
  Rect area;

  bool operator==(const ColorQuad&) const = default;
};

/// Opaque pixels that the device has made itself, such as a piece of a web page.
struct BitmapQuad {
  std::shared_ptr<const Bitmap> bitmap;
  Rect area;

  bool operator==(const BitmapQuad&) const = default;
};

struct DrawCommand {
  std::variant<ImageQuad, ColorQuad, BitmapQuad, std::shared_ptr<const TextLayout>> shape;
  Paint paint;

  bool operator==(const DrawCommand&) const = default;
};

/// All that is in view, bottom first. Two equal lists are the same picture, which is how a window
/// knows that it need not draw.
using DrawList = std::vector<DrawCommand>;

}  // namespace tolvane
