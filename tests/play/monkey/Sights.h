#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/Harness.h"

namespace tolvane {

/// The names of the live scene, and of the pop-ups and the phase of battle that it shows.
std::vector<std::string> sightsOf(Harness& game);
/// All that `sightsOf` can name.
std::vector<std::string> allSights();

/// How many of the monkey's actions met each sight.
using Tally = std::map<std::string, int>;

}  // namespace tolvane
