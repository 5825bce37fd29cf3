#pragma once

#include <vector>

#include "desktop/graphics/Bitmap.h"
#include "runtime/core/Geometry.h"

namespace tolvane {

/// An empty texture for premultiplied pixels, smoothly scaled.
SdlHandle<SDL_Texture> makeTexture(SDL_Renderer& renderer, int width, int height);

/// Gathers consecutive quads of one texture and one clip into one call to SDL.
class QuadBatch {
 public:
  struct Quad {
    /// Null for a plain colour.
    SDL_Texture* texture;
    /// In shares of the texture's size.
    Rect source;
    Rect area;
    /// From `area` to pixels.
    Matrix matrix;
    /// Multiplies the texture, and is premultiplied itself: at alpha 0 the quad only adds light.
    Pixel color;
  };

  explicit QuadBatch(SDL_Renderer& renderer);

  /// For the quads that follow, in pixels.
  void setClip(const Rect& clip);
  void add(const Quad& quad);
  void flush();

 private:
  struct Vertex {
    float x, y, u, v;
    Pixel color;
  };

  SDL_Renderer& renderer_;
  SDL_Texture* texture_ = nullptr;
  Rect clip_;
  std::vector<Vertex> vertices_;
};

}  // namespace tolvane
