#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "desktop/graphics/Bitmap.h"
#include "runtime/display/DrawList.h"

namespace tolvane {

/// A picture's texture at its full size and halved again and again, since smoothing looks at only
/// two texels across and would skip the rest of a picture that is drawn small.
class TextureLevels {
 public:
  TextureLevels(SDL_Renderer& renderer, const std::vector<Bitmap>& levels);

  /// The level to draw when the whole picture would cover this many pixels.
  SDL_Texture* fitting(double pixelsAcross, double pixelsDown) const;
  std::size_t bytes() const { return bytes_; }

 private:
  std::vector<SdlHandle<SDL_Texture>> textures_;
  int width_;
  int height_;
  std::size_t bytes_ = 0;
};

/// Holds the textures of the pictures that were drawn lately.
class TextureCache {
 public:
  /// A glow is a picture's shape in white, added to it.
  enum class Variant { Colors, Glow };

  TextureCache(SDL_Renderer& renderer, std::size_t budget) : renderer_(renderer), budget_(budget) {}

  /// Loads what `list` needs, and lets the least recently drawn go while over the budget.
  void prepare(const DrawList& list);
  /// Only for a picture of the list last prepared.
  const TextureLevels& levels(const Image& image, Variant variant) const {
    return entries_.at({&image, variant}).levels;
  }
  /// All that the next list does not need will go.
  void release() { releasing_ = true; }
  std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::pair<const Image*, Variant>;
  struct Entry {
    TextureLevels levels;
    std::uint64_t lastDrawn;
  };

  void load(const std::vector<Key>& keys);
  void shrinkTo(std::size_t bytes);

  SDL_Renderer& renderer_;
  std::size_t budget_;
  std::map<Key, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  bool releasing_ = false;
};

}  // namespace tolvane
