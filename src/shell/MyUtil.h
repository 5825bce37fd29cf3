#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/Random.h"

namespace tolvane {

struct Pose;
class System;

namespace MyUtil {

/// Both bounds can be drawn.
int xGetRandom(Random& random, int nMin, int nMax);

template <class T>
std::vector<T> shuffleArray(Random& random, std::vector<T> data) {
  std::vector<T> shuffled;
  shuffled.reserve(data.size());
  while (!data.empty()) {
    const auto drawn = data.begin() + random.below(std::ssize(data));
    shuffled.push_back(std::move(*drawn));
    data.erase(drawn);
  }
  return shuffled;
}

/// Makes the digits full-width, as in every number that the game shows.
std::string Han2Zen(std::string_view str);
std::string Han2Zen(std::int64_t number);
/// A count out of a total: 2 and 5 give "２/５".
std::string outOf(std::int64_t count, std::int64_t total);
/// 1000 gives "1,000".
std::string split3degitNumber(std::int64_t objNum);
/// Hours, minutes and seconds, each of at least two digits. Less than nothing is nothing.
std::array<std::string, 3> convertTimeStampToArray(int timtStampSec);
/// Takes spaces and line breaks, but not tabs, off both ends.
std::string trim(std::string_view str);

/// The lightness of a control that cannot be used now.
inline constexpr double unavailable = -0.3;
/// Below 0 darkens, above 0 lightens, 0 restores. It replaces any earlier shading.
void meidoChange(Pose& obj, double lightness);

bool checkJP(const System& system);
void webOpen(System& system, std::string_view url);

}  // namespace MyUtil
}  // namespace tolvane
