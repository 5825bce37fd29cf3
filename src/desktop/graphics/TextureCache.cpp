#include "desktop/graphics/TextureCache.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "desktop/graphics/QuadBatch.h"
#include "desktop/graphics/TextureFile.h"

namespace tolvane {
namespace {

/// Up to here every texel still counts, and the larger level is the sharper one.
constexpr double mostTexelsPerPixel = 2.2;

}  // namespace

std::size_t TextureLevels::levelFor(Coverage coverage) const {
  // By the less shrunken direction, so that a squashed picture stays sharp along its length.
  double pixelsPerTexel = std::max(coverage.across / width_, coverage.down / height_);
  std::size_t level = 0;
  for (; level + 1 < textures_.size() && pixelsPerTexel * mostTexelsPerPixel < 1; ++level) {
    pixelsPerTexel *= 2;
  }
  return level;
}

SDL_Texture* TextureLevels::make(SDL_Renderer& renderer, const Bitmap& full, Coverage coverage) {
  const std::size_t level = levelFor(coverage);
  const Bitmap* pixels = &full;
  Bitmap shrunken;
  for (std::size_t step = 0; step < level; ++step) {
    shrunken = pixels->halved();
    pixels = &shrunken;
  }
  SdlHandle<SDL_Texture>& texture = textures_[level];
  texture = makeTexture(renderer, pixels->width(), pixels->height());
  SDL_UpdateTexture(texture.get(), nullptr, pixels->data(), pixels->bytesPerRow());
  bytes_ += pixels->bytes();
  return texture.get();
}

SDL_Texture* TextureCache::texture(const Image& image, Variant variant, Coverage coverage) {
  const Key key{&image, variant};
  if (const auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastDrawn = frame_;
    if (SDL_Texture* ready = found->second.levels.find(coverage)) return ready;
  }
  return load(key, coverage);
}

SDL_Texture* TextureCache::load(const Key& key, Coverage coverage) {
  readTextureFile(key.first->texture, unpacked_);
  if (key.second == Variant::Glow) unpacked_.whiten();

  TextureLevels& levels =
      entries_.try_emplace(key, Entry{TextureLevels(unpacked_), frame_}).first->second.levels;
  const std::size_t before = levels.bytes();
  SDL_Texture* made = levels.make(renderer_, unpacked_, coverage);
  bytes_ += levels.bytes() - before;
  shrinkTo(budget_);
  return made;
}

void TextureCache::endFrame() {
  if (std::exchange(releasing_, false)) {
    shrinkTo(0);
    // Or the holes that textures leave in the heap would stay with the process, and add up.
    malloc_trim(0);
  }
  ++frame_;
}

void TextureCache::shrinkTo(std::size_t bytes) {
  while (bytes_ > bytes) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
    if (oldest->second.lastDrawn == frame_) return;
    bytes_ -= oldest->second.levels.bytes();
    entries_.erase(oldest);
  }
}

}  // namespace tolvane
