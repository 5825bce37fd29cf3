/*
 * Paints a draw list in its order. draw() takes each command's matrix and clip to pixels and hands
 * its shape to the matching overload, which picks a texture of fitting detail and adds quads to
 * the batch. Colours are premultiplied on the way, as the batch's blending expects. Textures made
 * for bitmaps last from frame to frame as long as they are drawn.
 */
#include "desktop/graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvane {
namespace {

constexpr Color white{255, 255, 255};
constexpr Rect wholeTexture{0, 0, 1, 1};

double scaleAcross(const Matrix& matrix) {
  // Both parts count, so turning changes nothing: 0 and 2 give 2, just as 2 and 0 do.
  return std::hypot(matrix.a, matrix.b);
}
double scaleDown(const Matrix& matrix) {
  return std::hypot(matrix.c, matrix.d);
}

// The pixels that the whole texture would span at this scale. A quad that shows a quarter of the
// width over 100 units at scale 2 gives 100 × 2 / 0.25 = 800.
Coverage coverageOf(const Rect& source, const Rect& area, const Matrix& toPixels) {
  return {scaleAcross(toPixels) * area.width / source.width,
          scaleDown(toPixels) * area.height / source.height};
}

Pixel premultiplied(Color color, const ColorTransform& transform, double alpha) {
  const auto byte = [alpha](double value) {
    // Clamped before alpha is applied, so that too much light cannot outweigh the fading: 300 at
    // alpha 0.5 gives 128, not 150.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0) * alpha));
  };
  const double added = 255 * transform.white;
  return {byte(color.red * transform.red + added), byte(color.green * transform.green + added),
          byte(color.blue * transform.blue + added), byte(255)};
}

/// Glyphs are rasterized at up to twice the size they are shown at, so they are sharp at any
/// fraction of a pixel, and in steps of √2, so a text that grows needs only a few sizes.
int rasterSize(double shownSize) {
  constexpr double smallest = 16;
  constexpr double largest = 256;
  const double wanted = std::clamp(2 * shownSize, smallest, largest);
  // Rounds down to a half power of two. Shown at 20, a glyph wants 40, whose log2 is 5.32;
  // doubled, floored and halved that is 5, so it is rasterized at 32. Shown at 24 it gets 45.
  return static_cast<int>(std::exp2(std::floor(2 * std::log2(wanted)) / 2));
}

}  // namespace

Renderer::Renderer(SDL_Window& window, const Fonts& fonts)
    : renderer_(own(SDL_CreateRenderer(&window, -1, 0), "the game needs OpenGL to draw")),
      batch_(*renderer_),
      textures_(*renderer_, textureBudget - GlyphAtlas::bytes),
      glyphs_(*renderer_, fonts, batch_) {}

Rect Renderer::surface() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

void Renderer::draw(const DrawList& list, const Matrix& toPixels, Color background) {
  // Bitmaps drawn again move back into `bitmaps_` one by one. What is left in `formerBitmaps_` is
  // let go at the next frame, when no waiting quad uses it any more.
  formerBitmaps_ = std::exchange(bitmaps_, {});
  SDL_SetRenderDrawColor(renderer_.get(), background.red, background.green, background.blue, 255);
  SDL_RenderClear(renderer_.get());
  for (const DrawCommand& command : list) {
    Paint paint = command.paint;
    paint.matrix = toPixels * paint.matrix;
    batch_.setClip(toPixels(paint.clip));
    std::visit([&](const auto& shape) { draw(shape, paint); }, command.shape);
  }
  // Draws the quads still waiting, before the cache ends the frame.
  batch_.flush();
  textures_.endFrame();
}

// Call it between draw() and present(), since SDL leaves the contents undefined once they have
// been presented.
Bitmap Renderer::read() const {
  const Rect all = surface();
  Bitmap bitmap(static_cast<int>(all.width), static_cast<int>(all.height));
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.data(),
                           bitmap.bytesPerRow()) != 0) {
    failInSdl("cannot read the screen");
  }
  return bitmap;
}

void Renderer::present() {
  SDL_RenderPresent(renderer_.get());
}

void Renderer::draw(const ImageQuad& quad, const Paint& paint) {
  const Coverage coverage = coverageOf(quad.source, quad.area, paint.matrix);
  const auto add = [&](TextureCache::Variant variant, Pixel color) {
    batch_.add({textures_.texture(*quad.image, variant, coverage), quad.source, quad.area,
                paint.matrix, color});
  };

  ColorTransform factors = paint.color;
  // White is taken out of the factors and drawn as a second quad of the glow variant, on top of
  // the coloured one.
  const double glow = std::exchange(factors.white, 0);
  add(TextureCache::Variant::Colors, premultiplied(white, factors, paint.alpha));
  if (glow > 0) {
    Pixel light = premultiplied(white, ColorTransform::darkened(glow), paint.alpha);
    // With alpha 0 the blending only adds this light to what is already there.
    light.alpha = 0;
    add(TextureCache::Variant::Glow, light);
  }
}

void Renderer::draw(const ColorQuad& quad, const Paint& paint) {
  batch_.add(
      {nullptr, {}, quad.area, paint.matrix, premultiplied(quad.color, paint.color, paint.alpha)});
}

void Renderer::draw(const BitmapQuad& quad, const Paint& paint) {
  // Moves last frame's levels over without remaking them. For a bitmap that is new, or already
  // moved in this frame, the extracted node is empty and inserting it does nothing.
  bitmaps_.insert(formerBitmaps_.extract(quad.bitmap));
  TextureLevels& levels = bitmaps_.try_emplace(quad.bitmap, *quad.bitmap).first->second;
  const Coverage coverage = coverageOf(wholeTexture, quad.area, paint.matrix);
  SDL_Texture* texture = levels.find(coverage);
  if (!texture) texture = levels.make(*renderer_, *quad.bitmap, coverage);
  batch_.add({texture, wholeTexture, quad.area, paint.matrix,
              premultiplied(white, paint.color, paint.alpha)});
}

void Renderer::draw(const std::shared_ptr<const TextLayout>& text, const Paint& paint) {
  if (const auto& outline = text->outline) {
    // All outlines come before all bodies, so that no outline covers the letter next to it.
    for (const Glyph& glyph : text->glyphs) drawGlyph(glyph, outline->color, outline->width, paint);
  }
  for (const Glyph& glyph : text->glyphs) drawGlyph(glyph, glyph.character.color, 0, paint);
}

void Renderer::drawGlyph(const Glyph& glyph, Color color, double reach, const Paint& paint) {
  const StyledCharacter& character = glyph.character;
  // A size of 0 would make `unitsPerTexel` 0, and the reach is divided by that.
  if (character.size <= 0) return;
  // The larger scale decides, so that text stretched one way stays sharp.
  const int size =
      rasterSize(character.size * std::max(scaleAcross(paint.matrix), scaleDown(paint.matrix)));
  // At size 20 and scale 1 the raster size is 32 and a texel is 0.625 units. An outline of 2 units
  // then reaches 64 × 2 / 0.625, cut to 204 64ths of a texel.
  const double unitsPerTexel = character.size / size;
  const GlyphAtlas::Slot slot = glyphs_.slot({glyph.face, character.code, size, character.bold,
                                              static_cast<int>(64 * reach / unitsPerTexel)});
  if (slot.area.empty()) return;
  // Brings the slot's texels back to the text's units and sets the left end of the baseline at the
  // glyph's origin.
  const Matrix placed{unitsPerTexel, 0, 0, unitsPerTexel, glyph.origin.x, glyph.origin.y};
  batch_.add({glyphs_.texture(), slot.source, slot.area, paint.matrix * placed,
              premultiplied(color, paint.color, paint.alpha)});
}

}  // namespace tolvane
