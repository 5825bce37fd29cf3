#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/device/Files.h"

namespace tolvane {

/// Passes operations on to other files and logs them, but lets a chosen one fail.
class FaultyFiles final : public Files {
 public:
  explicit FaultyFiles(Files& real) : real_(real) {}

  /// "open NAME", "write NAME", "rename NAME" and so on.
  std::vector<std::string> log;
  /// The operation that fails each time, as it is logged. A failing write writes half.
  std::string failing;
  /// The operation at this position of the log fails, whatever it is.
  std::optional<std::size_t> failingAt;
  /// Once one has failed so do all others, as when the process was killed in it.
  bool fatal = false;

  bool exists(const std::string& name) override { return real_.exists(name); }
  std::optional<std::chrono::milliseconds> modified(const std::string& name) override {
    return allows("stat " + name) ? real_.modified(name) : std::nullopt;
  }
  std::unique_ptr<File> open(const std::string& name, Mode mode) override {
    auto file = allows("open " + name) ? real_.open(name, mode) : nullptr;
    return file ? std::make_unique<FaultyFile>(*this, name, std::move(file)) : nullptr;
  }
  bool rename(const std::string& from, const std::string& to) override {
    return allows("rename " + from) && real_.rename(from, to);
  }
  bool remove(const std::string& name) override {
    return allows("remove " + name) && real_.remove(name);
  }
  bool sync() override { return allows("sync") && real_.sync(); }

 private:
  class FaultyFile final : public File {
   public:
    FaultyFile(FaultyFiles& files, std::string name, std::unique_ptr<File> real)
        : files_(files), name_(std::move(name)), real_(std::move(real)) {}

    std::optional<std::string> read(std::size_t limit) override {
      return files_.allows("read " + name_) ? real_->read(limit) : std::nullopt;
    }
    bool write(std::string_view bytes) override {
      const bool allowed = files_.allows("write " + name_);
      return real_->write(allowed ? bytes : bytes.substr(0, bytes.size() / 2)) && allowed;
    }
    bool sync() override { return files_.allows("sync " + name_) && real_->sync(); }
    bool close() override { return files_.allows("close " + name_) && real_->close(); }

   private:
    FaultyFiles& files_;
    std::string name_;
    std::unique_ptr<File> real_;
  };

  bool allows(const std::string& operation) {
    const bool fails = operation == failing || log.size() == failingAt;
    log.push_back(operation);
    if (fails) dead_ = fatal;
    return !fails && !dead_;
  }

  Files& real_;
  bool dead_ = false;
};

}  // namespace tolvane
