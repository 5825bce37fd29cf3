#pragma once

#include <filesystem>

#include "runtime/device/Files.h"

namespace tolvane {

/// The app's storage as a folder on the disk.
class DiskFiles final : public Files {
 public:
  /// Makes the folder if need be. If that fails, so does every operation.
  explicit DiskFiles(const std::filesystem::path& folder);
  DiskFiles(const DiskFiles&) = delete;
  DiskFiles& operator=(const DiskFiles&) = delete;
  ~DiskFiles() override;

  bool exists(const std::string& name) override;
  std::optional<std::chrono::milliseconds> modified(const std::string& name) override;
  std::unique_ptr<File> open(const std::string& name, Mode mode) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& name) override;
  bool sync() override;

 private:
  int folder_;
};

}  // namespace tolvane
