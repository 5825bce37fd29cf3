#pragma once

#include <map>

#include "desktop/graphics/Fonts.h"
#include "desktop/graphics/QuadBatch.h"

namespace tolvane {

/// One texture that glyphs are packed into, row by row, as they are first drawn.
class GlyphAtlas {
 public:
  static constexpr int side = 2048;
  static constexpr std::size_t bytes = sizeof(Pixel) * side * side;

  struct Slot {
    /// In shares of the atlas.
    Rect source;
    /// In the glyph's pixels, from the left end of its baseline. Empty for a blank.
    Rect area;
  };

  /// When it is full it starts afresh, after flushing the quads that `batch` has of it.
  GlyphAtlas(SDL_Renderer& renderer, const Fonts& fonts, QuadBatch& batch)
      : fonts_(fonts), batch_(batch), texture_(makeTexture(renderer, side, side)) {}

  SDL_Texture* texture() const { return texture_.get(); }
  Slot slot(const GlyphShape& shape);

 private:
  Slot pack(const GlyphBitmap& glyph);

  const Fonts& fonts_;
  QuadBatch& batch_;
  SdlHandle<SDL_Texture> texture_;
  std::map<GlyphShape, Slot> slots_;
  int rowTop_ = 0;
  int rowHeight_ = 0;
  int rowFilled_ = 0;
};

}  // namespace tolvane
