/*
 * Paints the boxes of a page: backgrounds with a colour and perhaps a tiled picture, and borders.
 * Positions and colours from litehtml are first turned into the canvas's rectangles and
 * premultiplied pixels. Both painters then give Canvas::paint a shape and a function for the
 * colour at a point, and leave soft edges and clips to the canvas.
 */
#include "Boxes.h"

#include <algorithm>

namespace tolvane {
namespace {

/// In widths of the border.
constexpr double dashLength = 3;
/// In pixels; too little to change a colour.
constexpr double negligibleOffset = 0.001;

/// Between the four pixels around (x, y).
Pixel sample(const Bitmap& picture, double x, double y) {
  // Pixel centres lie at halves, so taking off 0.5 makes a whole number mean a pixel's index.
  // Clamping repeats the edge pixels and needs a picture that is not empty, which paintTiles
  // checks.
  x = std::clamp(x - 0.5, 0.0, picture.width() - 1.0);
  y = std::clamp(y - 0.5, 0.0, picture.height() - 1.0);
  // As nearly everywhere when a picture is shown at its own size.
  const Point nearest{std::floor(x + 0.5), std::floor(y + 0.5)};
  if (std::abs(x - nearest.x) + std::abs(y - nearest.y) < negligibleOffset) {
    return picture.at(static_cast<int>(nearest.x), static_cast<int>(nearest.y));
  }
  const int left = static_cast<int>(x);
  const int right = std::min(left + 1, picture.width() - 1);
  const int top = static_cast<int>(y);
  const int bottom = std::min(top + 1, picture.height() - 1);
  // Mixes along both rows, then between them: 100 and 200 a quarter of the way give 125, and
  // halfway from there to 200 gives 162.5, stored as 163.
  const auto mix = [&](std::uint8_t Pixel::*channel) {
    const auto along = [&](int row) {
      const int first = picture.at(left, row).*channel;
      return first + (picture.at(right, row).*channel - first) * (x - left);
    };
    return static_cast<std::uint8_t>(
        std::lround(along(top) + (along(bottom) - along(top)) * (y - top)));
  };
  return {mix(&Pixel::red), mix(&Pixel::green), mix(&Pixel::blue), mix(&Pixel::alpha)};
}

void paintTiles(Canvas& canvas, const litehtml::background_paint& background, Bitmap picture) {
  using enum litehtml::background_repeat;
  const Rect tile = rectOf({background.position_x, background.position_y,
                            background.image_size.width, background.image_size.height});
  // An empty tile would mean dividing by zero below. The halving then brings a picture 400 wide
  // down to 100 for a tile of 100 pixels, because sample reads at most four pixels and would skip
  // others in between.
  if (tile.empty() || picture.width() == 0 || picture.height() == 0) return;
  while (picture.width() >= 2 * tile.width * canvas.pixelsPerUnit()) picture = picture.halved();

  Rect covered = canvas.area();
  if (const auto repeat = background.repeat; repeat != background_repeat_repeat) {
    if (repeat != background_repeat_repeat_x) {
      covered.left = tile.left;
      covered.width = tile.width;
    }
    if (repeat != background_repeat_repeat_y) {
      covered.top = tile.top;
      covered.height = tile.height;
    }
  }
  // Uses floor so that points left of the tile or above it wrap too: -0.25 becomes 0.75.
  const auto fraction = [](double value) { return value - std::floor(value); };
  canvas.paint({covered}, [&](Point point) {
    return sample(picture, fraction((point.x - tile.left) / tile.width) * picture.width(),
                  fraction((point.y - tile.top) / tile.height) * picture.height());
  });
}

}  // namespace

Rect rectOf(const litehtml::position& position) {
  return {1.0 * position.x, 1.0 * position.y, 1.0 * position.width, 1.0 * position.height};
}

RoundedBox shapeOf(const litehtml::position& position, const litehtml::border_radiuses& radii) {
  return {rectOf(position),
          {1.0 * radii.top_left_x, 1.0 * radii.top_right_x, 1.0 * radii.bottom_right_x,
           1.0 * radii.bottom_left_x}};
}

Pixel pixelOf(const litehtml::web_color& color) {
  return faded({color.red, color.green, color.blue, 255}, color.alpha / 255.0);
}

void paintBackground(Canvas& canvas, const litehtml::background_paint& background,
                     const Bitmap* picture) {
  // The background of the whole page reaches as far as the view does.
  const RoundedBox shape = background.is_root
                               ? RoundedBox{canvas.area()}
                               : shapeOf(background.clip_box, background.border_radius);
  canvas.fill(shape, pixelOf(background.color));
  if (!picture) return;
  // Repeated tiles reach over the whole canvas, so this clip is what keeps them inside the box and
  // its round corners.
  canvas.pushClip(shape);
  paintTiles(canvas, background, *picture);
  canvas.popClip();
}

void paintBorders(Canvas& canvas, const litehtml::borders& borders, const litehtml::position& box) {
  const std::array sides{borders.top, borders.right, borders.bottom, borders.left};
  const RoundedBox outer = shapeOf(box, borders.radius);
  const Rect& edge = outer.box;
  RoundedBox inner{
      Rect::between({edge.left + borders.left.width, edge.top + borders.top.width},
                    {edge.right() - borders.right.width, edge.bottom() - borders.bottom.width})};
  for (std::size_t corner = 0; corner < sides.size(); ++corner) {
    // The top left corner loses the top width, the top right one the right width, and so on round.
    // A radius of 10 less a width of 4 leaves 6; a radius of 3 leaves a square corner.
    inner.radii[corner] = std::max(outer.radii[corner] - sides[corner].width, 0.0);
  }

  canvas.paint(outer, [&](Point point) -> Pixel {
    const double cover = 1 - inner.cover(point, canvas.pixelsPerUnit());
    if (cover == 0) return {};
    // A pixel belongs to the side that it is least deep in.
    std::array depths{point.y - edge.top, edge.right() - point.x, edge.bottom() - point.y,
                      point.x - edge.left};
    for (std::size_t side = 0; side < sides.size(); ++side) {
      // Depth is counted in widths of the side, so corners split along a slant: 4 into a top
      // border of 10 is 0.4, 1 into a left border of 2 is 0.5, and the top wins. A side without
      // width loses to those that have one.
      depths[side] = sides[side].width > 0 ? depths[side] / sides[side].width : HUGE_VAL;
    }
    const auto index = static_cast<std::size_t>(std::ranges::min_element(depths) - depths.begin());
    const litehtml::border& side = sides[index];
    if (side.width <= 0 || side.style <= litehtml::border_style_hidden) return {};

    const double dash = side.width * (side.style == litehtml::border_style_dashed ? dashLength : 1);
    const bool broken = side.style <= litehtml::border_style_dashed;
    // A dashed side 2 wide paints from 0 to 6 and leaves out 6 to 12, counted from the page's
    // origin. Odd indexes are the right and left sides, which run along y.
    if (broken && std::fmod(index % 2 ? point.y : point.x, 2 * dash) > dash) return {};
    return faded(pixelOf(side.color), cover);
  });
}

}  // namespace tolvane
