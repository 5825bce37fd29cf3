#include "desktop/graphics/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <utility>

#include "desktop/graphics/QuadBatch.h"

namespace tolvane {
namespace {

constexpr std::size_t levelCount = 5;
/// Up to here every texel still counts, and the larger level is the sharper one.
constexpr double mostTexelsPerPixel = 2.2;
constexpr std::size_t mostDecodedAtOnce = 8;

/// SDL keeps an error message for each thread, and frees only those of threads that it started.
struct SdlThreadScope {
  ~SdlThreadScope() { SDL_TLSCleanup(); }
};

/// Runs on a thread of its own.
std::vector<Bitmap> decode(const Image* image, TextureCache::Variant variant) {
  const SdlThreadScope scope;
  Bitmap full = Bitmap::load(image->file);
  variant == TextureCache::Variant::Glow ? full.whiten() : full.premultiply();
  std::vector<Bitmap> levels;
  levels.push_back(std::move(full));
  while (levels.size() < levelCount) levels.push_back(levels.back().halved());
  return levels;
}

}  // namespace

TextureLevels::TextureLevels(SDL_Renderer& renderer, const std::vector<Bitmap>& levels)
    : width_(levels.front().width()), height_(levels.front().height()) {
  for (const Bitmap& level : levels) {
    textures_.push_back(makeTexture(renderer, level.width(), level.height()));
    SDL_UpdateTexture(textures_.back().get(), nullptr, level.data(), level.bytesPerRow());
    bytes_ += static_cast<std::size_t>(level.bytesPerRow() * level.height());
  }
}

SDL_Texture* TextureLevels::fitting(double pixelsAcross, double pixelsDown) const {
  // By the less shrunken direction, so that a squashed picture stays sharp along its length.
  double pixelsPerTexel = std::max(pixelsAcross / width_, pixelsDown / height_);
  std::size_t level = 0;
  for (; level + 1 < textures_.size() && pixelsPerTexel * mostTexelsPerPixel < 1; ++level) {
    pixelsPerTexel *= 2;
  }
  return textures_[level].get();
}

void TextureCache::prepare(const DrawList& list) {
  ++frame_;
  std::vector<Key> missing;
  const auto need = [&](const Key& key) {
    if (const auto found = entries_.find(key); found != entries_.end()) {
      found->second.lastDrawn = frame_;
    } else if (std::ranges::count(missing, key) == 0) {
      missing.push_back(key);
    }
  };
  for (const DrawCommand& command : list) {
    const auto* quad = std::get_if<ImageQuad>(&command.shape);
    if (!quad) continue;
    need({quad->image, Variant::Colors});
    if (command.paint.color.white > 0) need({quad->image, Variant::Glow});
  }

  if (std::exchange(releasing_, false)) shrinkTo(0);
  load(missing);
}

void TextureCache::load(const std::vector<Key>& keys) {
  std::deque<std::future<std::vector<Bitmap>>> decoding;
  auto next = keys.begin();
  for (const Key& key : keys) {
    for (; next != keys.end() && decoding.size() < mostDecodedAtOnce; ++next) {
      decoding.push_back(std::async(std::launch::async, decode, next->first, next->second));
    }
    TextureLevels levels(renderer_, decoding.front().get());
    decoding.pop_front();
    bytes_ += levels.bytes();
    entries_.emplace(key, Entry{std::move(levels), frame_});
    shrinkTo(budget_);
  }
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
