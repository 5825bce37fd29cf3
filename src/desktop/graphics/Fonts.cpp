/*
 * Measures and rasterizes characters with FreeType. advance() and has() need no size, as they read
 * font units and the character map. rasterize() sets a size on the shared face, loads an outline
 * into the face's glyph slot, makes it bolder or wider on request and renders it to premultiplied
 * white. It thus changes the face even though it is const.
 */
#include "desktop/graphics/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "runtime/assets/AssetError.h"

namespace tolvane {
namespace {

/// Both fonts are bold already, so bolder is only a little more: a 32nd of the size, in 64ths.
constexpr FT_Pos boldStrengthPerPixel = 2;

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// Makes a new glyph from the outer border, which covers the original and `reach` 64ths of a pixel
// around it. The original stays with its owner. Failure gives null, which filled() turns into an
// empty bitmap.
OwnedGlyph widened(const OwnedGlyph& glyph, int reach) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(glyph->library, &stroker);
  const std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> owner(stroker, FT_Stroker_Done);
  FT_Stroker_Set(stroker, reach, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph border = glyph.get();
  const bool failed = FT_Glyph_StrokeBorder(&border, stroker, /*inside=*/false, /*destroy=*/false);
  return {failed ? nullptr : border, FT_Done_Glyph};
}

GlyphBitmap filled(const OwnedGlyph& glyph) {
  FT_Glyph made = glyph.get();
  if (!made || FT_Glyph_To_Bitmap(&made, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/false)) {
    return {};
  }
  const OwnedGlyph owner(made, FT_Done_Glyph);
  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(made);
  const int width = static_cast<int>(drawn.bitmap.width);
  const int height = static_cast<int>(drawn.bitmap.rows);
  if (width == 0 || height == 0) return {};

  // The clear border moves the corner out by one pixel each way. FreeType counts the top upwards
  // from the baseline and this bitmap counts down, so a top of 10 becomes -11.
  GlyphBitmap result{Bitmap(width + 2, height + 2), drawn.left - 1, -drawn.top - 1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows lie `pitch` bytes apart, which can be more than the width. White times its coverage
      // is the coverage itself, in all four channels.
      const std::uint8_t cover = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
      result.pixels.at(x + 1, y + 1) = {cover, cover, cover, cover};
    }
  }
  return result;
}

}  // namespace

void Fonts::Close::operator()(FT_Library library) const {
  FT_Done_FreeType(library);
}
void Fonts::Close::operator()(FT_Face font) const {
  FT_Done_Face(font);
}

Fonts::Fonts(const std::filesystem::path& assetFolder) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  library_.reset(library);
  // The faces belong to the library and must close before it, which holds because `fonts_` is
  // declared after `library_`.
  fonts_ = {open(assetFolder / "fonts/words.ttf"), open(assetFolder / "fonts/numbers.ttf")};
}

Fonts::Font Fonts::open(const std::filesystem::path& file) const {
  FT_Face font = nullptr;
  if (FT_New_Face(library_.get(), file.c_str(), 0, &font)) {
    throw AssetError(file.string(), "cannot be read as a font");
  }
  return Font(font);
}

double Fonts::advance(Face face, char32_t character) const {
  FT_Fixed units = 0;
  // Unscaled units do not depend on the size that rasterize() last set. An advance of 1024 in an
  // em of 2048 gives 0.5 of the size.
  FT_Get_Advance(font(face), FT_Get_Char_Index(font(face), character), FT_LOAD_NO_SCALE, &units);
  return static_cast<double>(units) / font(face)->units_per_EM;
}

bool Fonts::has(Face face, char32_t character) const {
  // Index 0 is the font's glyph for missing characters.
  return FT_Get_Char_Index(font(face), character) != 0;
}

GlyphBitmap Fonts::rasterize(const GlyphShape& shape) const {
  FT_Face source = font(shape.face);
  FT_Set_Pixel_Sizes(source, 0, static_cast<FT_UInt>(shape.size));
  if (FT_Load_Char(source, shape.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
  if (shape.bold) {
    const FT_Pos strength = shape.size * boldStrengthPerPixel;
    FT_Outline_Embolden(&source->glyph->outline, strength);
    // Emboldening grows the outline to the right and up, so half of that is taken back to keep it
    // centred. At size 32 the strength is 64, one pixel, and the shift half a pixel.
    FT_Outline_Translate(&source->glyph->outline, -strength / 2, -strength / 2);
  }

  FT_Glyph copy = nullptr;
  // The slot is overwritten by the next load, so the outline is copied out of it.
  if (FT_Get_Glyph(source->glyph, &copy)) return {};
  const OwnedGlyph glyph(copy, FT_Done_Glyph);
  return shape.reach > 0 ? filled(widened(glyph, shape.reach)) : filled(glyph);
}

}  // namespace tolvane
