#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "desktop/graphics/Bitmap.h"
#include "runtime/assets/Image.h"

namespace tolvane {

/// How many pixels of the screen a whole picture would cover.
struct Coverage {
  double across;
  double down;
};

/// A picture's textures: at its full size and halved again and again, since smoothing looks at only
/// two texels across and would skip the rest of a picture that is drawn small. Most pictures are
/// only ever drawn at one level, so each is made when it is first needed.
class TextureLevels {
 public:
  explicit TextureLevels(const Bitmap& full) : width_(full.width()), height_(full.height()) {}

  /// Null if the fitting level has not been made.
  SDL_Texture* find(Coverage coverage) const { return textures_[levelFor(coverage)].get(); }
  SDL_Texture* make(SDL_Renderer& renderer, const Bitmap& full, Coverage coverage);
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t levelFor(Coverage coverage) const;

  std::array<SdlHandle<SDL_Texture>, 5> textures_;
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

  /// Loads it if need be, and lets the least recently drawn go while over the budget. It stays
  /// until `endFrame` at least.
  SDL_Texture* texture(const Image& image, Variant variant, Coverage coverage);
  void endFrame();
  /// All that the next frame does not draw will go.
  void release() { releasing_ = true; }
  std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::pair<const Image*, Variant>;
  struct Entry {
    TextureLevels levels;
    std::uint64_t lastDrawn = 0;
  };

  SDL_Texture* load(const Key& key, Coverage coverage);
  void shrinkTo(std::size_t bytes);

  SDL_Renderer& renderer_;
  std::size_t budget_;
  std::map<Key, Entry> entries_;
  /// Used for every picture in turn, since fresh memory costs more than the unpacking does.
  Bitmap unpacked_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  bool releasing_ = false;
};

}  // namespace tolvane
