#pragma once

#include <map>

#include "runtime/device/Clock.h"
#include "runtime/device/Files.h"

namespace tolvane {

/// Storage that never fails and lasts as long as this object, for runs that must be fast.
class MemoryFiles final : public Files {
 public:
  explicit MemoryFiles(const Clock& clock) : clock_(clock) {}

  bool exists(const std::string& name) override { return entries_.contains(name); }
  std::optional<std::chrono::milliseconds> modified(const std::string& name) override;
  std::unique_ptr<File> open(const std::string& name, Mode mode) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& name) override { return entries_.erase(name) > 0; }
  bool sync() override { return true; }

 private:
  struct Entry {
    std::shared_ptr<std::string> content;
    std::chrono::milliseconds modified;
  };

  const Clock& clock_;
  std::map<std::string, Entry> entries_;
};

}  // namespace tolvane
