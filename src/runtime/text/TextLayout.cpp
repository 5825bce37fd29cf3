/*
 * Breaks styled text into lines and places each glyph in its field. `layOut` runs a fresh
 * `Typesetter` for each scale: it cuts off one line at a time, sets it below the last, and at the
 * end moves the whole block to the vertical middle. If the result overflows and the style allows
 * it, the text is set again a little smaller.
 */
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace tolvane {
namespace {

// The space is among them, so a wrapped line keeps it at its end.
constexpr std::u32string_view neverStartsLine =
    U"。、！？」』）】・：；，．ー～〜…♪ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?),. ";
constexpr std::u32string_view neverEndsLine = U"「『（【(";

/// From the middle of a Japanese character down to its baseline, as a share of its size.
constexpr double baselineBelowMiddle = 0.37;
constexpr double smallestShrink = 0.5;
constexpr double shrinkStep = 0.95;
/// Rounding in the fonts' metrics must not wrap a line that was counted to fit exactly.
constexpr double slack = 0.5;

bool isInWord(char32_t code) {
  const auto within = [code](char32_t first, char32_t last) {
    return code >= first && code <= last;
  };
  return within('0', '9') || within('a', 'z') || within('A', 'Z') || within(U'０', U'９');
}

class Typesetter {
 public:
  Typesetter(const TextStyle& style, const Rect& area, const Typefaces& typefaces, double scale)
      : style_(style), area_(area), typefaces_(typefaces), scale_(scale) {}

  TextLayout set(std::span<const StyledCharacter> rest) {
    while (!rest.empty()) {
      const std::size_t length = lineLength(rest);
      addLine(rest.first(length));
      // The break is dropped, not drawn. It also moves `rest` on when an empty line has length 0,
      // so the loop ends.
      const bool endsInBreak = length < rest.size() && rest[length].code == '\n';
      rest = rest.subspan(length + (endsInBreak ? 1 : 0));
    }
    // Until here the lines count from 0. One line of 26 in a height of 100 leaves 74 and moves
    // down by 37; a negative spare sticks out evenly above and below.
    const double spare = area_.height - bottom_;
    for (Glyph& glyph : layout_.glyphs) glyph.origin.y += area_.top + spare / 2;
    layout_.overflows = layout_.overflows || spare < -slack;
    layout_.outline = style_.outline;
    return std::move(layout_);
  }

 private:
  Face faceOf(char32_t code) const {
    return typefaces_.has(style_.face, code) ? style_.face : Face::Words;
  }

  double widthOf(const StyledCharacter& character) const {
    return typefaces_.advance(faceOf(character.code), character.code) * character.size * scale_;
  }

  std::size_t lineLength(std::span<const StyledCharacter> text) const {
    double width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
      if (text[index].code == '\n') return index;
      if (index > 0 && mayBreakBetween(text[index - 1].code, text[index].code)) lastBreak = index;
      width += widthOf(text[index]);
      // Cuts at the last allowed place, not at the character that went over. With no such place
      // the line runs on, and `addLine` marks it as overflowing.
      if (style_.wrap && lastBreak > 0 && width > area_.width + slack) return lastBreak;
    }
    return text.size();
  }

  void addLine(std::span<const StyledCharacter> line) {
    double width = 0;
    double size = line.empty() ? style_.size * scale_ : 0;
    for (const StyledCharacter& character : line) {
      width += widthOf(character);
      size = std::max(size, character.size * scale_);
    }
    // The first line gets no leading. With size 20 and leading 1.35, the second starts at 20 + 7 =
    // 27.
    const double top = layout_.lines++ == 0 ? 0 : bottom_ + size * (style_.leading - 1);
    bottom_ = top + size;
    layout_.overflows = layout_.overflows || width > area_.width + slack;

    Point pen{area_.left + (area_.width - width) * style_.align,
              top + size * (0.5 + baselineBelowMiddle)};
    for (const StyledCharacter& character : line) {
      layout_.glyphs.push_back({character, faceOf(character.code), pen});
      layout_.glyphs.back().character.size *= scale_;
      pen.x += widthOf(character);
    }
  }

  const TextStyle& style_;
  const Rect& area_;
  const Typefaces& typefaces_;
  double scale_;
  TextLayout layout_;
  double bottom_ = 0;
};

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
  return neverStartsLine.find(after) == std::u32string_view::npos &&
         neverEndsLine.find(before) == std::u32string_view::npos &&
         !(isInWord(before) && isInWord(after));
}

TextLayout layOut(const StyledText& text, const TextStyle& style, const Rect& area,
                  const Typefaces& typefaces) {
  double scale = 1;
  TextLayout layout = Typesetter(style, area, typefaces, scale).set(text);
  // At most 14 smaller tries: the 13th gives about 0.513 and the 14th about 0.488, which ends the
  // loop even if the text still overflows.
  while (style.shrink && layout.overflows && scale > smallestShrink) {
    scale *= shrinkStep;
    layout = Typesetter(style, area, typefaces, scale).set(text);
  }
  return layout;
}

}  // namespace tolvane
