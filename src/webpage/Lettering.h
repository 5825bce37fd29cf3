#pragma once

#include <map>
#include <string_view>

#include "Canvas.h"
#include "desktop/graphics/Fonts.h"

namespace tolvane {

/// The game's typeface at one size. It stands in for whatever font a page asks for.
class Lettering {
 public:
  Lettering(const Fonts& fonts, int size, bool bold, bool underlined);

  int size() const { return size_; }
  int height() const;
  int ascent() const;
  int widthOf(std::string_view text) const;
  /// `corner` is the top left of the text's box.
  void write(Canvas& canvas, std::string_view text, Point corner, Pixel color);

 private:
  double advance(char32_t code) const { return fonts_.advance(Face::Words, code) * size_; }

  const Fonts& fonts_;
  int size_;
  bool bold_;
  bool underlined_;
  std::map<char32_t, GlyphBitmap> glyphs_;
};

}  // namespace tolvane
