/*
 * Records the triangles that a piece of drawing sends to SDL, and sends them again without the
 * game. While the constructor runs the drawing, a shared pointer leads the wrapped SDL function to
 * this object's list. At other times the pointer is null and the wrapper just passes calls on.
 */
#include "Geometry.h"

namespace tolvane {
namespace {

// Two triangles of three vertices. A list of 600 vertices counts as 100 quads.
constexpr int verticesPerQuad = 6;

// There is one such pointer, so recordings cannot be nested: the inner one would end the outer.
std::vector<Geometry::Call>* recording = nullptr;

// Strides are in bytes, hence the char pointer: with a stride of 20, index 3 lies 60 bytes in.
template <class T>
const T& nth(const void* first, int stride, int index) {
  return *reinterpret_cast<const T*>(static_cast<const char*>(first) +
                                     std::ptrdiff_t{stride} * index);
}

}  // namespace

Geometry::Geometry(const std::function<void()>& draw) {
  recording = &calls_;
  draw();
  recording = nullptr;
}

void Geometry::replay() const {
  // Throws if nothing was recorded, as there is then no renderer to clear.
  SDL_RenderClear(calls_.at(0).renderer);
  for (const auto& [renderer, texture, clip, vertices] : calls_) {
    // The clip is a state of the renderer and not an argument of the drawing call, so it was
    // stored with the call and is set again before it.
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
  }
}

double Geometry::quads() const {
  double count = 0;
  for (const Call& call : calls_) count += static_cast<double>(call.vertices.size());
  return count / verticesPerQuad;
}

// The linker sends the game's calls of SDL_RenderGeometryRaw here.
extern "C" decltype(SDL_RenderGeometryRaw) __real_SDL_RenderGeometryRaw;
extern "C" int __wrap_SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture,
                                            const float* places, int placeStride,
                                            const SDL_Color* colors, int colorStride,
                                            const float* texels, int texelStride, int count,
                                            const void* indices, int indexCount, int indexSize) {
  if (recording) {
    Geometry::Call& call = recording->emplace_back(Geometry::Call{renderer, texture, {}, {}});
    SDL_RenderGetClipRect(renderer, &call.clip);
    for (int index = 0; index < count; ++index) {
      // Copied, because the caller's arrays need not outlive the call.
      call.vertices.push_back({nth<SDL_FPoint>(places, placeStride, index),
                               nth<SDL_Color>(colors, colorStride, index),
                               nth<SDL_FPoint>(texels, texelStride, index)});
    }
  }
  return __real_SDL_RenderGeometryRaw(renderer, texture, places, placeStride, colors, colorStride,
                                      texels, texelStride, count, indices, indexCount, indexSize);
}

}  // namespace tolvane
