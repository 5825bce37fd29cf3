#include "drive/Arguments.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tolvane {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double farthestPoint = 1e9;

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view firstWord(std::string_view text) {
  return text.substr(0, text.find_first_of(blanks));
}

std::optional<double> asNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

bool Arguments::startsWithNumber() const {
  return asNumber(firstWord(rest_)).has_value();
}

std::string Arguments::word() {
  if (empty()) throw std::invalid_argument("a word is missing");
  const std::string_view first = firstWord(rest_);
  rest_ = trimmed(rest_.substr(first.size()));
  return std::string(first);
}

double Arguments::number(double low, double high) {
  const std::string text = word();
  const std::optional<double> number = asNumber(text);
  if (!number) throw std::invalid_argument("'" + text + "' is not a number");
  if (!(*number >= low && *number <= high)) throw std::invalid_argument(text + " is out of range");
  return *number;
}

Point Arguments::point() {
  return {number(-farthestPoint, farthestPoint), number(-farthestPoint, farthestPoint)};
}

std::string Arguments::rest() {
  if (empty()) throw std::invalid_argument("a word is missing");
  return std::string(std::exchange(rest_, {}));
}

void Arguments::end() const {
  if (!empty()) throw std::invalid_argument("'" + std::string(rest_) + "' is too much");
}

}  // namespace tolvane
