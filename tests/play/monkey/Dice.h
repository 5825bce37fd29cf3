#pragma once

#include <chrono>
#include <cmath>
#include <iterator>
#include <utility>

#include "runtime/core/Geometry.h"
#include "runtime/core/Random.h"

namespace tolvane {

/// The monkey's luck, kept apart from the game's.
class Dice : public Random {
 public:
  using Random::Random;

  bool oneIn(int count) { return below(count) == 0; }
  Point within(const Rect& area) {
    return {between(area.left, area.right()), between(area.top, area.bottom())};
  }
  /// Every order of magnitude is as likely as any other.
  std::chrono::milliseconds span(std::chrono::milliseconds least, std::chrono::milliseconds most) {
    const double exponent = between(std::log(least.count()), std::log(most.count()));
    return std::chrono::milliseconds(std::llround(std::exp(exponent)));
  }
  const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }
  auto shuffled(auto choices) {
    for (auto left = choices.size(); left > 1; --left) {
      std::swap(choices[left - 1], choices[below(left)]);
    }
    return choices;
  }
};

}  // namespace tolvane
