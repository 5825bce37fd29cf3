/*
 * Finds each glyph's place in one shared texture, rasterizing it when it is first asked for. Rows
 * fill from left to right and are as high as their tallest glyph. A full atlas forgets every
 * place, so a slot must go into the batch before the next one is asked for.
 */
#include "desktop/graphics/GlyphAtlas.h"

#include <SDL.h>

namespace tolvane {

GlyphAtlas::Slot GlyphAtlas::slot(const GlyphShape& shape) {
  if (const auto found = slots_.find(shape); found != slots_.end()) return found->second;
  const Slot packed = pack(fonts_.rasterize(shape));
  // Entered only after packing, which may clear the map. Blanks are remembered too.
  slots_.emplace(shape, packed);
  return packed;
}

GlyphAtlas::Slot GlyphAtlas::pack(const GlyphBitmap& glyph) {
  const int width = glyph.pixels.width();
  const int height = glyph.pixels.height();
  if (width == 0 || width > side || height > side) return {};

  if (rowFilled_ + width > side) {
    rowTop_ += rowHeight_;
    rowFilled_ = rowHeight_ = 0;
  }
  if (rowTop_ + height > side) {
    // Waiting quads still point at the old glyphs, so they are drawn before any is overwritten.
    batch_.flush();
    slots_.clear();
    rowTop_ = rowFilled_ = rowHeight_ = 0;
  }
  const SDL_Rect place{rowFilled_, rowTop_, width, height};
  SDL_UpdateTexture(texture(), &place, glyph.pixels.data(), glyph.pixels.bytesPerRow());
  rowFilled_ += width;
  rowHeight_ = std::max(rowHeight_, height);

  // Only to the middle of the clear border, so that smoothing never reaches a neighbour.
  const auto inset = [&](int left, int top, double scale) {
    return Rect{(left + 0.5) * scale, (top + 0.5) * scale, (width - 1) * scale,
                (height - 1) * scale};
  };
  return {inset(place.x, place.y, 1.0 / side), inset(glyph.left, glyph.top, 1)};
}

}  // namespace tolvane
