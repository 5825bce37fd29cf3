#pragma once

#include <filesystem>
#include <string>

#include "desktop/PhoneModel.h"

namespace tolvane {

/// What the command line says. A host that was not given is empty.
struct Options {
  std::filesystem::path dataFolder{};
  PhoneModel model{};
  std::string apiHost{};
  std::string pushHost{};
  std::string webHost{};
  std::string adHostFragment{};
  bool testAds = false;
};

}  // namespace tolvane
