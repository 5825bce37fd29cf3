#pragma once

#include <filesystem>

namespace tolvane {

/// The built assets that belong to the running program, installed or not. Throws without any.
std::filesystem::path findAssets();

/// Where the saves live unless the player says otherwise.
std::filesystem::path defaultDataFolder();

}  // namespace tolvane
