#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/storage/Value.h"

namespace tolvane {

class Files;

enum class FileStatus {
  Ok,
  Missing,
  /// It was read, but is not what was written.
  Damaged,
  /// The storage refused an operation.
  Failed,
  CloseFailed,
};

/// Whether a write only has to survive the end of the process, or a power cut too, which is slow.
enum class Durability { Cached, Synced };

struct ObjectFile {
  FileStatus status;
  /// There can be none in a sound file, and there can be one in a file that failed to close.
  std::optional<Object> object{};
};

ObjectFile readObjectFile(Files& files, const std::string& name);
/// As `replaceFile`; an object beyond the bounds of the encoding fails.
FileStatus writeObjectFile(Files& files, const std::string& name, const Object& object,
                           Durability durability);
/// Whatever goes wrong, the file holds either what it held or all of `bytes`.
FileStatus replaceFile(Files& files, const std::string& name, std::string_view bytes,
                       Durability durability);

}  // namespace tolvane
