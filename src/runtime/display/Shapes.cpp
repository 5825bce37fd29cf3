/*
 * Turns pictures, tiled areas and plain boxes into quads on the draw list. Each `drawSelf` works
 * in the shape's own coordinates and hands its quads to `addIfInView`, which drops those that miss
 * the clip.
 */
#include "runtime/display/Shapes.h"

#include <array>

namespace tolvane {
namespace {

constexpr Rect wholeImage{0, 0, 1, 1};

template <class Quad>
void addIfInView(const Quad& quad, const Paint& paint, DrawList& list) {
  if (paint.matrix(quad.area).meets(paint.clip)) list.push_back({quad, paint});
}

/// The four lines that cut a length into two borders and a middle.
std::array<double, 4> cuts(double start, double length, double border) {
  // The border stops at half the length so that the cuts never cross: length 10 with border 8
  // gives 0, 5, 5, 10.
  border = std::min(border, length / 2);
  return {start, start + border, start + length - border, start + length};
}

}  // namespace

void Picture::setImage(const Image& image) {
  image_ = &image;
  // The old border was measured for the old image, so the new one is drawn whole.
  slice_ = 0;
  setArea(image.box);
}

void Picture::drawSelf(const Paint& paint, DrawList& list) const {
  if (slice_ <= 0) return addIfInView(ImageQuad{image_, wholeImage, area()}, paint, list);

  // The image keeps a sliver of middle to stretch, even when its borders meet.
  const auto share = [&](double length) { return std::min(slice_, length / 2 - 0.25) / length; };
  // Borders as shares of the image: 20 wide with a slice of 5 is cut at 0, 0.25, 0.75 and 1.
  const auto us = cuts(0, 1, share(image_->box.width));
  const auto vs = cuts(0, 1, share(image_->box.height));
  // The share is turned back into units, so borders keep their size while the middle stretches:
  // that image over a width of 100 is cut at 0, 5, 95 and 100.
  const auto xs = cuts(area().left, area().width, us[1] * image_->box.width);
  const auto ys = cuts(area().top, area().height, vs[1] * image_->box.height);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& across, const auto& down) {
        return Rect::between({across[column], down[row]}, {across[column + 1], down[row + 1]});
      };
      addIfInView(ImageQuad{image_, cell(us, vs), cell(xs, ys)}, paint, list);
    }
  }
}

void Tiles::drawSelf(const Paint& paint, DrawList& list) const {
  const double width = image_.box.width;
  const double height = image_.box.height;
  // The image must have a size above 0 both ways, or these loops would not end.
  for (int row = 0; row * height < area().height; ++row) {
    for (int column = 0; column * width < area().width; ++column) {
      const Rect tile = area().intersection(
          {area().left + column * width, area().top + row * height, width, height});
      // A tile cut off by the edge shows only that part of the image: 40 wide in an area of 100,
      // the third is 20 wide and takes a source width of 0.5.
      addIfInView(ImageQuad{&image_, {0, 0, tile.width / width, tile.height / height}, tile}, paint,
                  list);
    }
  }
}

void Box::drawSelf(const Paint& paint, DrawList& list) const {
  if (color_) addIfInView(ColorQuad{*color_, area()}, paint, list);
}

}  // namespace tolvane
