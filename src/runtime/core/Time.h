#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace tolvane {

using namespace std::chrono_literals;

/// Thirds of a microsecond: milliseconds and frames both come out exact, so nothing drifts.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3'000'000>>;

/// The time that a clip takes for a frame at the rate it was authored for.
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 24>>;

inline Duration fromSeconds(double seconds) {
  return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

inline double toSeconds(Duration duration) {
  return std::chrono::duration<double>(duration).count();
}

/// The earlier of two moments, of which either may never come.
inline std::optional<Duration> earliest(std::optional<Duration> a, std::optional<Duration> b) {
  if (!a || !b) return a ? a : b;
  return std::min(a, b);
}

}  // namespace tolvane
