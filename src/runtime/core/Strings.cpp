/*
 * Converts between UTF-8 and code points, and cuts, trims and replaces text. Decoding takes one
 * character at a time off the front of a view and always takes at least one byte, so it ends on
 * malformed input too.
 */
#include "runtime/core/Strings.h"

#include <array>
#include <bit>

namespace tolvane {
namespace {

constexpr char32_t replacement = U'\uFFFD';
/// The first code that takes 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> firstOfLength{0x80, 0x800, 0x10000};

char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: none for ASCII, 2 to 4 for a longer character. A single
  // one marks a byte that can only follow.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;

  char32_t code = lead & (0x7fU >> length);
  for (int taken = 1; taken < length; ++taken) {
    // The offending byte is not taken, so it starts the next character: E2 41 gives U+FFFD and
    // then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool surrogate = code >= 0xd800 && code < 0xe000;
  // Refuses a code written with more bytes than it needs, such as C0 80 for 0.
  return code < firstOfLength[length - 2] || code > 0x10ffff || surrogate ? replacement : code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) decoded += takeCharacter(text);
  return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    int following = 0;
    for (const char32_t first : firstOfLength) following += code >= first ? 1 : 0;
    // The cast below keeps the low byte: C0, E0 or F0 for 1, 2 or 3 following bytes. U+20AC has 2,
    // so it becomes E2 82 AC.
    const unsigned marker = following == 0 ? 0 : 0xff80U >> following;
    encoded += static_cast<char>(marker | code >> (6 * following));
    while (following-- > 0) encoded += static_cast<char>(0x80 | ((code >> (6 * following)) & 0x3f));
  }
  return encoded;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> words(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  std::vector<std::string> found;
  for (auto start = text.find_first_not_of(blanks); start != std::string_view::npos;) {
    const auto end = text.find_first_of(blanks, start);
    found.emplace_back(text.substr(start, end - start));
    // After a word that runs to the end of the text, `end` is npos, and this search gives npos
    // too, which ends the loop.
    start = text.find_first_not_of(blanks, end);
  }
  return found;
}

std::string_view trimmed(std::string_view text, std::string_view blanks) {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // Goes on behind the inserted text, so a `to` that contains `from` is not replaced again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace tolvane
