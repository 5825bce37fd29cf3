#pragma once

#include <optional>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/text/StyledText.h"

namespace tolvane {

struct Glyph {
  StyledCharacter character;
  Face face;
  /// The left end of its baseline.
  Point origin;
};

/// A text set in its field, in the field's coordinates. All outlines go below all glyphs.
struct TextLayout {
  std::vector<Glyph> glyphs;
  std::optional<Outline> outline;
  int lines = 0;
  bool overflows = false;
};

/// Lines break the Japanese way: anywhere, except before closing marks and small kana, after
/// opening marks, and inside a number or a Latin word.
bool mayBreakBetween(char32_t before, char32_t after);

TextLayout layOut(const StyledText& text, const TextStyle& style, const Rect& area,
                  const Typefaces& typefaces);

}  // namespace tolvane
