/*
 * Recognises web addresses by their lowercase scheme and converts query values to and from percent
 * form, one byte at a time.
 */
#include "runtime/core/Url.h"

#include <charconv>

namespace tolvane {

bool isWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::string urlEscape(std::string_view text) {
  constexpr std::string_view unreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string escaped;
  for (const char character : text) {
    if (unreserved.find(character) != std::string_view::npos) {
      escaped += character;
    } else {
      // A plain char may be negative, which would spoil the index. The byte C3 gives 12 and 3, so
      // "%C3".
      const auto byte = static_cast<unsigned char>(character);
      escaped += {'%', digits[byte / 16], digits[byte % 16]};
    }
  }
  return escaped;
}

std::string urlUnescape(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char* digits = text.data() + at + 1;
    unsigned char byte = 0;
    // Both digits must be there and be hex, so "%4" at the end stays. "%2B" gives a real "+", as
    // decoded bytes skip the branch that makes spaces.
    if (text[at] == '%' && at + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      at += 2;
    } else {
      plain += text[at] == '+' ? ' ' : text[at];
    }
  }
  return plain;
}

}  // namespace tolvane
