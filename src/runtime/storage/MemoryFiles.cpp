/*
 * Keeps files as strings in a map. An open file shares its string with the map entry, so it stays
 * usable after the entry is renamed, removed or overwritten, and what it writes shows at once to
 * other files on the same string.
 */
#include "runtime/storage/MemoryFiles.h"

namespace tolvane {
namespace {

class MemoryFile final : public File {
 public:
  explicit MemoryFile(std::shared_ptr<std::string> content) : content_(std::move(content)) {}

  std::optional<std::string> read(std::size_t limit) override { return content_->substr(0, limit); }
  bool write(std::string_view bytes) override {
    content_->append(bytes);
    return true;
  }
  bool sync() override { return true; }
  bool close() override { return true; }

 private:
  std::shared_ptr<std::string> content_;
};

}  // namespace

std::optional<std::chrono::milliseconds> MemoryFiles::modified(const std::string& name) {
  if (!exists(name)) return std::nullopt;
  return entries_.at(name).modified;
}

std::unique_ptr<File> MemoryFiles::open(const std::string& name, Mode mode) {
  // A new string, not a cleared one: files opened earlier keep the old content.
  if (mode == Mode::Overwrite) entries_[name] = {std::make_shared<std::string>(), clock_.wall()};
  if (!exists(name)) return nullptr;
  return std::make_unique<MemoryFile>(entries_.at(name).content);
}

bool MemoryFiles::rename(const std::string& from, const std::string& to) {
  auto moved = entries_.extract(from);
  if (moved) entries_[to] = std::move(moved.mapped());
  // Moving the value out leaves the node itself non-empty.
  return !moved.empty();
}

}  // namespace tolvane
