/*
 * Works out arithmetic by recursive descent. `sum` calls `product`, which calls `factor`, so the
 * deeper level binds tighter, and a bracket starts again at `sum`. The levels share `rest_`, the
 * text not yet read, and take from its front. A mistake travels up as a value that is not a
 * number, and `evaluateSum` turns it into an empty result.
 */
#include "runtime/assets/Sum.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

/// Any mistake makes the result not a number, which no later step can undo.
constexpr double mistake = std::numeric_limits<double>::quiet_NaN();

class SumReader {
 public:
  SumReader(std::string_view text, const SumVariables& variables)
      : rest_(text), variables_(variables) {}

  double whole() {
    const double value = sum();
    // Text left over is a mistake, so `5px` has no value.
    return rest_.empty() ? value : mistake;
  }

 private:
  // Blanks go even where the token does not match, so trailing ones are gone when `sum` returns.
  bool take(std::string_view token) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  double sum() {
    for (double value = product();;) {
      if (take("+")) {
        value += product();
      } else if (take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take("*")) {
        value *= factor();
      } else if (take("/")) {
        value /= factor();
      } else if (take("%")) {
        // The sign follows the left side: -7 % 4 is -3.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (take("-")) return -factor();
    if (take("+")) return factor();
    // Stands before the test for a letter, which would take `floor` as a variable.
    if (take("floor(")) return std::floor(bracketed());
    if (take("(")) return bracketed();
    return !rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front())) ? variable()
                                                                                     : number();
  }

  double bracketed() {
    const double value = sum();
    return take(")") ? value : mistake;
  }

  double variable() {
    const std::string_view name = rest_.substr(0, rest_.find_first_of("+-*/%() "));
    rest_.remove_prefix(name.size());
    return variables_ ? variables_(name).value_or(mistake) : mistake;
  }

  double number() {
    double value = mistake;
    // On failure `from_chars` leaves `value` alone, so it stays a mistake.
    const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
  }

  std::string_view rest_;
  const SumVariables& variables_;
};

}  // namespace

std::optional<double> evaluateSum(std::string_view text, const SumVariables& variables) {
  const double value = SumReader(text, variables).whole();
  // Division by zero ends here too: 1/0 is infinite and so has no value.
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace tolvane
