#pragma once

#include "desktop/graphics/GlyphAtlas.h"
#include "desktop/graphics/TextureCache.h"
#include "runtime/display/DrawList.h"

namespace tolvane {

/// Draws draw lists into a window, with OpenGL.
class Renderer {
 public:
  /// For all textures together. Only a single frame that needs more can exceed it.
  static constexpr std::size_t textureBudget = 100'000'000;

  Renderer(SDL_Window& window, const Fonts& fonts);

  /// In pixels, which on a dense display are more than the window's size says.
  Rect surface() const;
  /// Paints the whole surface; `toPixels` takes stage coordinates there.
  void draw(const DrawList& list, const Matrix& toPixels, Color background = {});
  /// What was drawn and has not been presented yet.
  Bitmap read() const;
  void present();

  /// The textures that the next frame does not need will go.
  void releaseTextures() { textures_.release(); }
  std::size_t textureBytes() const { return textures_.bytes() + GlyphAtlas::bytes; }

 private:
  /// Here a paint's matrix leads to pixels.
  void draw(const ImageQuad& quad, const Paint& paint);
  void draw(const ColorQuad& quad, const Paint& paint);
  void draw(const BitmapQuad& quad, const Paint& paint);
  void draw(const std::shared_ptr<const TextLayout>& text, const Paint& paint);
  void drawGlyph(const Glyph& glyph, Color color, double reach, const Paint& paint);

  SdlHandle<SDL_Renderer> renderer_;
  QuadBatch batch_;
  TextureCache textures_;
  GlyphAtlas glyphs_;
  /// Those of this frame and of the one before; a bitmap that is not drawn again loses its texture.
  std::map<std::shared_ptr<const Bitmap>, TextureLevels> bitmaps_, formerBitmaps_;
};

}  // namespace tolvane
