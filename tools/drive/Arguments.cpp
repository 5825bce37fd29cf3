/*
 * Cuts a command's line into words from the front. word(), and number() and point() through it,
 * take what they read off rest_ and throw std::invalid_argument if it is missing or unfit. The
 * line is only viewed, so it must outlive the object.
 */
#include "drive/Arguments.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double farthestPoint = 1e9;

std::string_view firstWord(std::string_view text) {
  return text.substr(0, text.find_first_of(blanks));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(line, blanks)) {}

bool Arguments::startsWithNumber() const {
  return parseNumber<double>(firstWord(rest_)).has_value();
}

std::string Arguments::word() {
  if (empty()) throw std::invalid_argument("a word is missing");
  const std::string_view first = firstWord(rest_);
  rest_ = trimmed(rest_.substr(first.size()), blanks);
  return std::string(first);
}

double Arguments::number(double low, double high) {
  const std::string text = word();
  const std::optional<double> number = parseNumber<double>(text);
  if (!number) throw std::invalid_argument("'" + text + "' is not a number");
  // Written as a negation so that NaN, for which both comparisons are false, is refused too.
  if (!(*number >= low && *number <= high)) throw std::invalid_argument(text + " is out of range");
  return *number;
}

Point Arguments::point() {
  // Braces are evaluated left to right, so x is read before y; the arguments of a plain function
  // call would have no fixed order.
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
