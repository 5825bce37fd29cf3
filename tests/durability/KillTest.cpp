// Kills a real process at random moments while it starts and saves on real files.
// `durability-tests --gtest_filter='Kill.Each*' --gtest_repeat=25` makes it a thousand kills.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "desktop/DiskFiles.h"
#include "runtime/core/Random.h"
#include "scratch/TemporaryFolder.h"
#include "shell/save/MyFileObject.h"

namespace tolvane {
namespace {

using std::filesystem::path;

/// Save 0 is that of a fresh install. Each differs from the one before in size and at both ends.
SaveData saveNumber(int number) {
  SaveData save = SaveData::readFrom({});
  if (number == 0) return save;
  save.totalBakedBreadCount = save.money = save.lastAppData = number;
  save.bossHP.fill(number % Balance::bossMAXHPArray.front());
  save.myBreads.assign(number * 37 % Balance::totalMyBread, number % Balance::totalBreadKinds);
  save.wheatCount = number % Balance::MAX_Wheat;
  return save;
}

/// Goes on from the save that it finds, and writes the number of each completed one to `pipe`.
[[noreturn]] void saveForEver(Files& files, int pipe) noexcept {
  MyFileObject::Registry stores(files);
  MyFileObject& store = MyFileObject::getLocal(stores, "tolvane");
  store.flush();  // As the game does before anything has changed.
  for (int number = store.data.totalBakedBreadCount + 1;; ++number) {
    store.data = saveNumber(number);
    const bool saved = store.flush(number % 16 == 0 ? Durability::Synced : Durability::Cached);
    if (!saved || write(pipe, &number, sizeof number) != sizeof number) _exit(1);
  }
}

/// Kills a saving process `delay` after it has completed so many saves. Gives its last one.
std::optional<int> killSaver(Files& files, int saves, std::chrono::microseconds delay) {
  int ends[2];
  const pid_t saver = pipe(ends) == 0 ? fork() : -1;
  if (saver < 0) throw std::system_error(errno, std::generic_category());
  if (saver == 0) {
    close(ends[0]);
    saveForEver(files, ends[1]);
  }
  close(ends[1]);

  std::optional<int> last;
  const auto hear = [&] {
    int number = 0;
    if (read(ends[0], &number, sizeof number) != sizeof number) return false;
    last = number;
    return true;
  };
  for (int heard = 0; heard < saves && hear(); ++heard) continue;
  std::this_thread::sleep_for(delay);
  kill(saver, SIGKILL);
  while (hear()) continue;
  close(ends[0]);

  int status = 0;
  waitpid(saver, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it could not save";
  return last;
}

/// Loads a copy, which leaves all repairs to the next process, to be killed in them.
SaveData whatAStartFinds(const path& folder) {
  const TemporaryFolder copy;
  std::filesystem::copy(folder, copy.path());
  DiskFiles files(copy.path());
  MyFileObject::Registry stores(files);
  return MyFileObject::getLocal(stores, "tolvane").data;
}

/// Installs afresh, and kills ten runs in a row. Every third is killed about its start.
template <class Storage>
testing::AssertionResult survivesTenKills() {
  const TemporaryFolder folder;
  Storage files(folder.path());
  Random random(std::random_device{}());
  int completed = 0;
  for (int run = 0; run < 10; ++run) {
    const int saves = run % 3 == 0 ? 0 : 1 + random.below(20);
    const std::chrono::microseconds delay(random.below(3000));
    completed = killSaver(files, saves, delay).value_or(completed);

    const SaveData found = whatAStartFinds(folder.path());
    if (found == saveNumber(completed + 1)) ++completed;
    if (found != saveNumber(completed)) {
      return testing::AssertionFailure() << "save " << completed << " was completed, but the start "
                                         << "found (a part of) " << found.totalBakedBreadCount;
    }
  }
  return testing::AssertionSuccess();
}

TEST(Kill, EachStartFindsTheLastCompletedSaveOrTheOneUnderWay) {
  for (int install = 0; install < 4; ++install) EXPECT_TRUE(survivesTenKills<DiskFiles>());
}

/// Writes a draft straight over the file that it is meant to replace.
class InPlaceFiles final : public Files {
 public:
  explicit InPlaceFiles(const path& folder) : disk_(folder) {}

  std::unique_ptr<File> open(const std::string& name, Mode mode) override {
    return disk_.open(mode == Mode::Read ? name : path(name).stem().string(), mode);
  }
  bool rename(const std::string&, const std::string&) override { return true; }

  bool exists(const std::string& name) override { return disk_.exists(name); }
  std::optional<std::chrono::milliseconds> modified(const std::string& name) override {
    return disk_.modified(name);
  }
  bool remove(const std::string& name) override { return disk_.remove(name); }
  bool sync() override { return disk_.sync(); }

 private:
  DiskFiles disk_;
};

TEST(Kill, TheSameKillsCostProgressWhenFilesAreWrittenInPlace) {
  for (int install = 0; install < 100; ++install) {
    if (!survivesTenKills<InPlaceFiles>()) return;
  }
  FAIL() << "the kills never land in a write, so they prove nothing";
}

}  // namespace
}  // namespace tolvane
