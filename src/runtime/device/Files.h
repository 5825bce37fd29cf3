#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

/// An open file. Dropping it closes it without a word on how that went.
class File {
 public:
  virtual ~File() = default;

  /// Its content, cut off after `limit` bytes.
  virtual std::optional<std::string> read(std::size_t limit) = 0;
  /// A failed write may have written a part.
  [[nodiscard]] virtual bool write(std::string_view bytes) = 0;
  /// Waits until what was written would survive a power cut.
  [[nodiscard]] virtual bool sync() = 0;
  [[nodiscard]] virtual bool close() = 0;
};

/// The app's private storage: one folder of files. Any single operation may fail.
class Files {
 public:
  enum class Mode { Read, Overwrite };

  virtual ~Files() = default;

  virtual bool exists(const std::string& name) = 0;
  /// As Unix time.
  virtual std::optional<std::chrono::milliseconds> modified(const std::string& name) = 0;
  /// Null on failure.
  virtual std::unique_ptr<File> open(const std::string& name, Mode mode) = 0;
  /// Replaces `to` in one step.
  [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool remove(const std::string& name) = 0;
  /// Waits until the renames so far would survive a power cut.
  [[nodiscard]] virtual bool sync() = 0;
};

}  // namespace tolvane
