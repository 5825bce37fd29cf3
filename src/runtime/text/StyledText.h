#pragma once

#include <string_view>
#include <vector>

#include "runtime/text/TextStyle.h"

namespace tolvane {

struct StyledCharacter {
  char32_t code;
  double size;
  Color color;
  bool bold = false;
};

/// Every line break is a '\n'.
using StyledText = std::vector<StyledCharacter>;

StyledText styledFromPlain(std::string_view text, const TextStyle& style);
/// Tags that it does not know are dropped.
StyledText styledFromHtml(std::string_view html, const TextStyle& style);

}  // namespace tolvane
