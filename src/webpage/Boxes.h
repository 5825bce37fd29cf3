#pragma once

#include <litehtml/litehtml.h>

#include "Canvas.h"

namespace tolvane {

Rect rectOf(const litehtml::position& position);
RoundedBox shapeOf(const litehtml::position& position, const litehtml::border_radiuses& radii);
/// Premultiplied.
Pixel pixelOf(const litehtml::web_color& color);

/// `picture` is the background's image, premultiplied, if it has one. An `<img>` comes here too.
void paintBackground(Canvas& canvas, const litehtml::background_paint& background,
                     const Bitmap* picture);
void paintBorders(Canvas& canvas, const litehtml::borders& borders, const litehtml::position& box);

}  // namespace tolvane
