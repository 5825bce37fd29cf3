/*
 * Turns a hex colour into three bytes, or nothing when its length or a digit is wrong.
 */
#include "runtime/core/Color.h"

#include <charconv>

namespace tolvane {

std::optional<Color> Color::parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
  unsigned value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;

  // Index 0 is the last channel, blue. A short digit is doubled by 0x11, so 8 becomes 0x88.
  const auto channel = [&](unsigned index) {
    return static_cast<std::uint8_t>(text.size() == 7 ? value >> (8 * index)
                                                      : ((value >> (4 * index)) & 0xf) * 0x11);
  };
  return Color{channel(2), channel(1), channel(0)};
}

}  // namespace tolvane
