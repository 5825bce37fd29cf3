#pragma once

#include <filesystem>

namespace tolvane {

/// Keeps other copies of the game out of a data folder, which it makes if need be. It writes
/// nothing there, and ends with the process however that ends.
class FolderLock {
 public:
  /// Throws when another copy has the folder.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace tolvane
