#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  /// Reads "#rrggbb" or "#rgb".
  static std::optional<Color> parse(std::string_view text);

  bool operator==(const Color&) const = default;
};

/// Each channel, from 0 to 1, becomes channel × its factor + `white`.
struct ColorTransform {
  double red = 1;
  double green = 1;
  double blue = 1;
  double white = 0;

  /// Keeps `factor` of every channel.
  static ColorTransform darkened(double factor) { return {factor, factor, factor, 0}; }
  /// Moves every channel toward white by `amount`.
  static ColorTransform lightened(double amount) {
    return {1 - amount, 1 - amount, 1 - amount, amount};
  }

  /// First `inner`, then this.
  ColorTransform operator*(const ColorTransform& inner) const {
    const double factor = (red + green + blue) / 3;
    return {red * inner.red, green * inner.green, blue * inner.blue, factor * inner.white + white};
  }
  bool operator==(const ColorTransform&) const = default;
};

}  // namespace tolvane
