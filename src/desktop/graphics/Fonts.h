#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <tuple>

#include "desktop/graphics/Bitmap.h"
#include "runtime/device/Typefaces.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tolvane {

/// A glyph as it is to be drawn, in pixels.
struct GlyphShape {
  Face face;
  char32_t character;
  int size;
  bool bold;
  /// How far its outline reaches, in 64ths of a pixel; 0 for the glyph itself.
  int reach;

  bool operator<(const GlyphShape& other) const {
    return std::tie(face, character, size, bold, reach) <
           std::tie(other.face, other.character, other.size, other.bold, other.reach);
  }
};

struct GlyphBitmap {
  /// Premultiplied white, with a clear pixel all round. Empty for a blank.
  Bitmap pixels;
  /// Its top-left corner, from the left end of the baseline.
  int left = 0;
  int top = 0;
};

/// The two fonts of the assets.
class Fonts final : public Typefaces {
 public:
  explicit Fonts(const std::filesystem::path& assetFolder);

  double advance(Face face, char32_t character) const override;
  bool has(Face face, char32_t character) const override;

  GlyphBitmap rasterize(const GlyphShape& shape) const;

 private:
  struct Close {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* font) const;
  };
  using Font = std::unique_ptr<FT_FaceRec_, Close>;

  Font open(const std::filesystem::path& file) const;
  FT_FaceRec_* font(Face face) const { return fonts_[static_cast<std::size_t>(face)].get(); }

  std::unique_ptr<FT_LibraryRec_, Close> library_;
  std::array<Font, 2> fonts_;
};

}  // namespace tolvane
