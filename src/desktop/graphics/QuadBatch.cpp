/*
 * Turns quads into triangles in pixels and passes them to SDL in as few calls as their order
 * allows. Vertices gather while texture and clip stay the same; a change of either flushes first,
 * which keeps the painting order. The last quads wait until the caller flushes.
 */
#include "desktop/graphics/QuadBatch.h"

#include <SDL.h>

#include <cmath>

namespace tolvane {
namespace {

SDL_BlendMode premultipliedBlending() {
  // Gives source + target × (1 − source alpha), so a source with alpha 0 adds its light and hides
  // nothing.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect nearestPixels(const Rect& rect) {
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  const int left = whole(rect.left);
  const int top = whole(rect.top);
  // Rounds the edges rather than the size, so that clips which touch still touch in pixels: 0.4 to
  // 1.6 becomes 0 to 2, and a neighbour from 1.6 on starts at 2.
  return {left, top, whole(rect.right()) - left, whole(rect.bottom()) - top};
}

}  // namespace

SdlHandle<SDL_Texture> makeTexture(SDL_Renderer& renderer, int width, int height) {
  auto texture = own(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
      "cannot make a texture");
  SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

QuadBatch::QuadBatch(SDL_Renderer& renderer) : renderer_(renderer) {
  // This mode serves the quads without a texture; textures carry their own from makeTexture().
  if (SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlending()) != 0) {
    failInSdl("the game needs OpenGL to draw");
  }
}

void QuadBatch::setClip(const Rect& clip) {
  if (clip == clip_) return;
  flush();
  clip_ = clip;
}

void QuadBatch::add(const Quad& quad) {
  // flush() draws with `texture_`, so it has to run before the new one is set.
  if (quad.texture != texture_) flush();
  texture_ = quad.texture;

  // Two triangles that share a diagonal. The unit corners pick matching points of both `area` and
  // `source`.
  constexpr Point corners[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
  for (const Point corner : corners) {
    const auto of = [corner](const Rect& rect) {
      return Point{rect.left + corner.x * rect.width, rect.top + corner.y * rect.height};
    };
    const Point place = quad.matrix(of(quad.area));
    const Point texel = of(quad.source);
    vertices_.push_back({static_cast<float>(place.x), static_cast<float>(place.y),
                         static_cast<float>(texel.x), static_cast<float>(texel.y), quad.color});
  }
}

void QuadBatch::flush() {
  // SDL takes an empty clip for no clip at all.
  if (const SDL_Rect clip = nearestPixels(clip_); !vertices_.empty() && !SDL_RectEmpty(&clip)) {
    constexpr int stride = sizeof(Vertex);
    const Vertex& first = vertices_.front();
    SDL_RenderSetClipRect(&renderer_, &clip);
    // SDL steps through the vertices by stride, reading place, colour and texel where they lie in
    // `Vertex`.
    SDL_RenderGeometryRaw(&renderer_, texture_, &first.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.u,
                          stride, static_cast<int>(vertices_.size()), nullptr, 0, 0);
  }
  // Quads under an empty clip are dropped here undrawn.
  vertices_.clear();
}

}  // namespace tolvane
