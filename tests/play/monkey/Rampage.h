#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Sights.h"

namespace tolvane {

/// Bursts of the monkey on saves and phones that the seed chooses, with a sensible player's way
/// home after each.
struct Rampage {
  std::uint64_t seed = 1;
  /// Of the bursts and the outings that lead to them; time in the background and on the way home
  /// comes on top.
  Duration length = 10min;
  /// Prints every action, and leaves a picture of a failure in monkey.png.
  bool aloud = false;
  SceneTable scenes = gameScenes();

  /// Gives the first fault, with the seed and the last actions.
  std::optional<std::string> run(Tally& tally) const;
};

}  // namespace tolvane
