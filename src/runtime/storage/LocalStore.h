#pragma once

#include <string>
#include <string_view>

#include "runtime/storage/ObjectFile.h"

namespace tolvane {

/// A named key-value store in the app's private storage.
class LocalStore {
 public:
  /// Reads what is stored under `name`. A store that cannot be read starts empty.
  LocalStore(Files& files, std::string_view name);

  /// The file that holds the store of that name.
  static std::string fileOf(std::string_view name) { return std::string(name) + ".store"; }

  Object data;

  /// How the reading went.
  FileStatus status() const { return status_; }
  /// Replaces what is stored with `data`, wholly or not at all.
  FileStatus flush();

 private:
  Files& files_;
  std::string fileName_;
  FileStatus status_;
};

}  // namespace tolvane
