/*
 * Measures and draws text in one face at one size. Layout uses the rounded width, height and
 * ascent, while `write` moves its pen by the same advances unrounded and keeps each glyph it
 * rasterizes. The glyphs are kept by character alone, so one Lettering has to stay with one canvas
 * scale.
 */
#include "Lettering.h"

#include <algorithm>

#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

constexpr int largestSize = 400;
// As shares of the size.
constexpr double lineHeight = 1.3;
constexpr double baseline = 1.02;
constexpr double underlineDrop = 0.12;
constexpr double underlineWidth = 0.07;

int rounded(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

Lettering::Lettering(const Fonts& fonts, int size, bool bold, bool underlined)
    : fonts_(fonts),
      size_(std::clamp(size, 1, largestSize)),
      bold_(bold),
      underlined_(underlined) {}

int Lettering::height() const {
  // At size 16 this is 20.8, so 21.
  return rounded(size_ * lineHeight);
}

int Lettering::ascent() const {
  return rounded(size_ * baseline);
}

int Lettering::widthOf(std::string_view text) const {
  double width = 0;
  // Adds up fractions and rounds once, or the error would grow with each letter.
  for (const char32_t code : decodeUtf8(text)) width += advance(code);
  return rounded(width);
}

void Lettering::write(Canvas& canvas, std::string_view text, Point corner, Pixel color) {
  const double scale = canvas.pixelsPerUnit();
  Point pen = corner + Point{0, 1.0 * ascent()};
  for (const char32_t code : decodeUtf8(text)) {
    const auto [entry, isNew] = glyphs_.try_emplace(code);
    GlyphBitmap& glyph = entry->second;
    if (isNew) glyph = fonts_.rasterize({Face::Words, code, rounded(size_ * scale), bold_, 0});

    // Snaps the glyph to whole device pixels across: at scale 2, a pen at 10.3 becomes pixel 21.
    // `pen.x` itself stays unrounded.
    const Rect box{(std::round(pen.x * scale) + glyph.left) / scale, pen.y + glyph.top / scale,
                   glyph.pixels.width() / scale, glyph.pixels.height() / scale};
    canvas.paint({box}, [&](Point point) {
      const Pixel ink = glyph.pixels.at(static_cast<int>((point.x - box.left) * scale),
                                        static_cast<int>((point.y - box.top) * scale));
      // Only the glyph's alpha counts; the color comes from the caller.
      return faded(color, ink.alpha / 255.0);
    });
    pen.x += advance(code);
  }
  if (underlined_) {
    canvas.fill(
        {{corner.x, pen.y + size_ * underlineDrop, pen.x - corner.x, size_ * underlineWidth}},
        color);
  }
}

}  // namespace tolvane
