#pragma once

#include <cstdint>

#include "app/Options.h"
#include "desktop/Phone.h"
#include "runtime/Stage.h"

namespace tolvane {

/// The phone that `options` ask for.
Phone::Setup phoneSetup(const Options& options, const Library& library);

/// One launch of the game on a device.
class Game {
 public:
  Game(const Device& device, const Library& library, std::uint64_t seed, const Options& options);

  Stage& stage() { return stage_; }
  /// What holds all of the game's display.
  Container& top() { return stage_.root(); }
  /// The live scene, or null.
  Container* scene() { return &top(); }

 private:
  Stage stage_;
};

}  // namespace tolvane
