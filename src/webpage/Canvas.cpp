/*
 * Paints shapes with soft edges onto a picture that starts white. For each pixel, paint multiplies
 * the cover of the shape by that of the clips, and blend lays the colour on by that share. The
 * pixels start opaque and blend keeps them so, which is why it never looks at the alpha below.
 */
#include "Canvas.h"

#include <algorithm>

namespace tolvane {

double RoundedBox::cover(Point point, double pixelsPerUnit) const {
  const Point centre = box.centre();
  const bool right = point.x > centre.x;
  const std::size_t upperCorner = right ? 1 : 0;
  // The radii run clockwise, so the bottom row counts backwards: right is 2 and left is 3.
  const std::size_t corner = point.y < centre.y ? upperCorner : 3 - upperCorner;
  const double radius = std::min({radii[corner], box.width / 2, box.height / 2});
  // From the centre of the corner's circle, outward.
  const double across = std::abs(point.x - centre.x) - box.width / 2 + radius;
  const double down = std::abs(point.y - centre.y) - box.height / 2 + radius;
  const double reach = across > 0 && down > 0 ? std::hypot(across, down) : std::max(across, down);
  // The distance to the edge in pixels, shifted by half: a point on the edge gives 0.5, and one
  // half a pixel inside gives 1.
  return std::clamp((radius - reach) * pixelsPerUnit + 0.5, 0.0, 1.0);
}

Pixel faded(Pixel color, double share) {
  const auto of = [share](int channel) {
    return static_cast<std::uint8_t>(std::lround(channel * share));
  };
  return {of(color.red), of(color.green), of(color.blue), of(color.alpha)};
}

Canvas::Canvas(int width, int height, int pixelsPerUnit)
    : area_{0, 0, static_cast<double>(width), static_cast<double>(height)},
      scale_(pixelsPerUnit),
      pixels_(width * scale_, height * scale_) {
  std::fill_n(pixels_.data(), pixels_.pixelCount(), Pixel{255, 255, 255, 255});
}

void Canvas::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Canvas::fill(const RoundedBox& shape, Pixel color) {
  if (color.alpha > 0) paint(shape, [color](Point) { return color; });
}

void Canvas::blend(Pixel& below, Pixel above, double cover) {
  if (cover < 1) above = faded(above, cover);
  if (above.alpha == 255) {
    below = above;
    return;
  }
  const auto mix = [through = 255 - above.alpha](int under, int over) {
    // Black at alpha 128 lets 127 of a white 255 through. The limit matters only for a colour with
    // a channel above its alpha.
    return static_cast<std::uint8_t>(std::min(over + (under * through + 127) / 255, 255));
  };
  below = {mix(below.red, above.red), mix(below.green, above.green), mix(below.blue, above.blue),
           255};
}

std::vector<std::shared_ptr<const Bitmap>> Canvas::strips(int height) const {
  std::vector<std::shared_ptr<const Bitmap>> all;
  for (int top = 0; top < pixels_.height(); top += height * scale_) {
    // 250 units cut at 100 give strips of 100, 100 and 50. The height must be above 0, or the loop
    // would not move on.
    Bitmap strip(pixels_.width(), std::min(height * scale_, pixels_.height() - top));
    std::copy_n(&pixels_.at(0, top), strip.pixelCount(), strip.data());
    all.push_back(std::make_shared<Bitmap>(std::move(strip)));
  }
  return all;
}

}  // namespace tolvane
