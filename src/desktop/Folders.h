#pragma once

#include <filesystem>

namespace tolvane {

/// The built assets that belong to the running program, installed or not. Throws without any.
std::filesystem::path findAssets();

/// The program that draws web pages, which is built and installed beside the game.
std::filesystem::path findPageProgram();

/// Where the saves live unless the player says otherwise.
std::filesystem::path defaultDataFolder();

}  // namespace tolvane
