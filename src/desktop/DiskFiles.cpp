/*
 * Keeps named files in one folder through POSIX calls. The folder is opened once and relative
 * names are resolved against that descriptor, so they stay with the same directory even if it is
 * moved. Opened files come back as objects that own their descriptor. A lasting replacement takes
 * both kinds of sync, the file's for its bytes and the folder's for its names.
 */
#include "desktop/DiskFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace tolvane {
namespace {

class DiskFile final : public File {
 public:
  explicit DiskFile(int descriptor) : descriptor_(descriptor) {}
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;
  ~DiskFile() override { close(); }

  std::optional<std::string> read(std::size_t limit) override {
    std::string content;
    char chunk[4096];
    for (;;) {
      // With a limit of 5000 and full reads, the calls ask for 4096, then 904, then 0 bytes, and
      // the 0 ends the loop. A longer file is cut at the limit without a sign.
      const auto size = ::read(descriptor_, chunk, std::min(sizeof chunk, limit - content.size()));
      if (size == 0) return content;
      if (size < 0 && errno != EINTR) return std::nullopt;
      if (size > 0) content.append(chunk, size);
    }
  }

  bool write(std::string_view bytes) override {
    while (!bytes.empty()) {
      // The system may take fewer bytes than offered, so the rest is offered again.
      const auto size = ::write(descriptor_, bytes.data(), bytes.size());
      if (size < 0 && errno != EINTR) return false;
      if (size > 0) bytes.remove_prefix(size);
    }
    return true;
  }

  bool sync() override { return fsync(descriptor_) == 0; }
  // The -1 left behind makes a second close, such as the destructor's, succeed without touching a
  // descriptor number that may be in use again.
  bool close() override { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

 private:
  int descriptor_;
};

}  // namespace

DiskFiles::DiskFiles(const std::filesystem::path& folder) {
  std::error_code showsWhenOpening;
  std::filesystem::create_directories(folder, showsWhenOpening);
  folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

DiskFiles::~DiskFiles() {
  if (folder_ >= 0) close(folder_);
}

bool DiskFiles::exists(const std::string& name) {
  // When in doubt it exists: a save that is taken for absent gets replaced by a new game.
  return faccessat(folder_, name.c_str(), F_OK, 0) == 0 || errno != ENOENT;
}

std::optional<std::chrono::milliseconds> DiskFiles::modified(const std::string& name) {
  using namespace std::chrono;
  struct stat status {};
  if (fstatat(folder_, name.c_str(), &status, 0) != 0) return std::nullopt;
  return seconds(status.st_mtim.tv_sec) + floor<milliseconds>(nanoseconds(status.st_mtim.tv_nsec));
}

std::unique_ptr<File> DiskFiles::open(const std::string& name, Mode mode) {
  // Opening for writing empties a file that exists already, before the first write.
  const int access = mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
  const int descriptor = openat(folder_, name.c_str(), access | O_CLOEXEC, S_IRUSR | S_IWUSR);
  return descriptor < 0 ? nullptr : std::make_unique<DiskFile>(descriptor);
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
  return renameat(folder_, from.c_str(), folder_, to.c_str()) == 0;
}

bool DiskFiles::remove(const std::string& name) {
  return unlinkat(folder_, name.c_str(), 0) == 0;
}

bool DiskFiles::sync() {
  return fsync(folder_) == 0;
}

}  // namespace tolvane
