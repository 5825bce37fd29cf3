#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tolvane {

/// The whole file, or nothing if it cannot be opened.
std::optional<std::string> contentsOf(const std::filesystem::path& file);

}  // namespace tolvane
