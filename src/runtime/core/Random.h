#pragma once

#include <cstdint>
#include <random>

namespace tolvane {

/// The same seed gives the same draws with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  /// Uniform in [0, 1).
  double real() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
  /// Uniform in [low, high).
  double between(double low, double high) { return low + real() * (high - low); }
  /// One of 0 … count − 1, or 0 when `count` is 0.
  template <class Integer>
  Integer below(Integer count) {
    return static_cast<Integer>(real() * static_cast<double>(count));
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace tolvane
