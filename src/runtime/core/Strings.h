#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Keeps empty pieces, so a text that ends in the separator ends in an empty piece.
std::vector<std::string> split(std::string_view text, char separator);
/// The runs of text between blanks.
std::vector<std::string> words(std::string_view text);
/// Without any of `blanks` at either end.
std::string_view trimmed(std::string_view text, std::string_view blanks);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// "Boss" and 3 give "Boss3", the way symbols and children that vary by number are named.
inline std::string numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

/// Nothing unless the whole text is one number that a `Number` can hold.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace tolvane
