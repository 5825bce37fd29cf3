#pragma once

#include <string>

namespace tolvane {

enum class Platform { Android, Ios };

/// Which phone the desktop pretends to be.
struct PhoneModel {
  Platform platform = Platform::Android;
  std::string language = "ja";
  int screenWidth = 640;
  int screenHeight = 1136;
};

}  // namespace tolvane
