#pragma once

#include <optional>

#include "runtime/core/Color.h"
#include "runtime/device/Typefaces.h"

namespace tolvane {

struct Outline {
  Color color;
  /// How far it reaches beyond the glyph.
  double width = 3;

  bool operator==(const Outline&) const = default;
};

struct TextStyle {
  Face face = Face::Words;
  double size = 26;
  Color color{0x5b, 0x34, 0x20};
  std::optional<Outline> outline;
  /// The share of the spare room that goes to the left of the text. Up and down, it is centred.
  double align = 0.5;
  /// From line to line, as a multiple of the size.
  double leading = 1.35;
  bool wrap = true;
  /// A text that would overflow is set smaller instead.
  bool shrink = false;
};

}  // namespace tolvane
