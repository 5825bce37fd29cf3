#pragma once

#include <stdexcept>
#include <string>

namespace tolvane {

/// A broken or missing asset. The message begins with the place, as "file:line" where known.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& place, const std::string& problem)
      : std::runtime_error(place + ": " + problem) {}
};

}  // namespace tolvane
