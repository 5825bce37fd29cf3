/*
 * Reads a file in binary, so line ends stay as they are; an empty file gives an empty string, not
 * nothing.
 */
#include "runtime/core/FileContents.h"

#include <fstream>
#include <sstream>

namespace tolvane {

std::optional<std::string> contentsOf(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

}  // namespace tolvane
