#pragma once

#include <cstdint>

#include "app/Options.h"
#include "app/Scenes.h"
#include "desktop/Phone.h"
#include "runtime/Stage.h"

namespace tolvane {

/// The phone that `options` ask for.
Phone::Setup phoneSetup(const Options& options, const std::filesystem::path& assetFolder);

/// One launch of the game on a device.
class Game {
 public:
  Game(const Device& device, const Library& library, std::uint64_t seed, const Options& options,
       SceneTable scenes = gameScenes());

  Stage& stage() { return stage_; }
  Main& main() { return main_; }

  /// The live scene, or null.
  Container* scene();

 private:
  Stage stage_;
  Main& main_;
};

}  // namespace tolvane
