#pragma once

#include <filesystem>
#include <string>

#include "runtime/core/Geometry.h"

namespace tolvane {

/// A picture of the library. Its address is stable, so a renderer can key its textures by it.
struct Image {
  std::string name;
  /// A PNG that fills `box` exactly.
  std::filesystem::path file;
  /// The same, packed for the renderer.
  std::filesystem::path texture;
  /// The authored size, around the picture's origin.
  Rect box;
};

}  // namespace tolvane
