/*
 * Curves that map the progress of a motion, from 0 to 1, to the share of the way covered, and a
 * lookup of them by name. The `Out` forms of cubic and back are the `In` forms turned round, as 1
 * - f(1 - t).
 */
#include "runtime/time/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tolvane {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double overshoot = 1.70158;

double hold(double t) {
  return t < 1 ? 0 : 1;
}

}  // namespace

double linear(double t) {
  return t;
}
double sineIn(double t) {
  return 1 - std::cos(t * pi / 2);
}
double sineOut(double t) {
  return std::sin(t * pi / 2);
}
double sineInOut(double t) {
  return (1 - std::cos(t * pi)) / 2;
}
double cubicIn(double t) {
  return t * t * t;
}
double cubicOut(double t) {
  return 1 - cubicIn(1 - t);
}
double cubicInOut(double t) {
  return t < 0.5 ? cubicIn(2 * t) / 2 : 1 - cubicIn(2 - 2 * t) / 2;
}
double backIn(double t) {
  // Dips to about -0.1 near t = 0.42 before it rises to 1.
  return t * t * ((overshoot + 1) * t - overshoot);
}
double backOut(double t) {
  return 1 - backIn(1 - t);
}

double bounceOut(double t) {
  // One fall and three bounces, each half as long as the one before, under the same gravity.
  constexpr double total = 2.75;
  double time = t * total;
  if (time < 1) return time * time;
  time -= 1;
  double span = 1;
  // For t = 0.8, time is 1.2 after the fall, then 0.2 in a span of 0.5, which gives 0.94. The stop
  // at 0.25 keeps rounding at the end from starting a fourth bounce.
  while (time > span && span > 0.25) {
    time -= span;
    span /= 2;
  }
  return 1 - time * (span - time);
}

double elasticOut(double t) {
  constexpr double period = 0.3;
  // The formula alone would end near 1.0005.
  return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period);
}

Ease easeNamed(std::string_view name) {
  static constexpr auto eases = std::to_array<std::pair<std::string_view, Ease>>({
      {"linear", linear},
      {"hold", hold},
      {"sineIn", sineIn},
      {"sineOut", sineOut},
      {"sineInOut", sineInOut},
      {"cubicIn", cubicIn},
      {"cubicOut", cubicOut},
      {"cubicInOut", cubicInOut},
      {"backIn", backIn},
      {"backOut", backOut},
      {"bounceOut", bounceOut},
      {"elasticOut", elasticOut},
  });
  for (const auto& [known, ease] : eases) {
    if (known == name) return ease;
  }
  // An unknown name gives null, so test before calling.
  return nullptr;
}

}  // namespace tolvane
