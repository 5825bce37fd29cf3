/*
 * Makes storage run out while a game is being played, then restarts the game and checks what its
 * save still holds. Each test runs with a file system that is really full and with a limit on file
 * size. The order of fill(), restart and makeRoom() decides which changes can reach the disk.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "runtime/storage/ObjectFile.h"
#include "scratch/TemporaryFolder.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

enum class Shortage {
  /// A small file system really runs out. It takes the right to mount one.
  NoSpace,
  /// No file may grow beyond a few bytes, so each write stops half way.
  FileSizeLimit,
};

class FullDisk : public testing::TestWithParam<Shortage> {
 protected:
  void SetUp() override {
    getrlimit(RLIMIT_FSIZE, &usualLimit_);
    // Writing past the size limit raises this signal, which would end the process. Ignored, it
    // leaves the write to fail with an error the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    if (GetParam() == Shortage::NoSpace && !mountSmallDisk()) GTEST_SKIP() << "cannot mount";
  }
  void TearDown() override {
    makeRoom();
    if (GetParam() == Shortage::NoSpace) umount(disk_.path().c_str());
  }

  void fill() {
    if (GetParam() == Shortage::NoSpace) {
      // Flushing after each 512 bytes sends them to the file system, so the stream fails as soon
      // as no more fits.
      for (std::ofstream file(ballast_); file << std::string(512, 'x') << std::flush;) continue;
    } else {
      // Only the soft limit is lowered. The hard one stays, so makeRoom() may raise it again
      // without special rights.
      const rlimit tight{10, usualLimit_.rlim_max};
      setrlimit(RLIMIT_FSIZE, &tight);
    }
  }
  void makeRoom() {
    setrlimit(RLIMIT_FSIZE, &usualLimit_);
    std::filesystem::remove(ballast_);
  }

  Launch launch() const { return {.options = {.dataFolder = disk_.path()}}; }

  static int moneyAfterAKill(TestGame& game) {
    game.restart(Harness::Ending::Killed);
    return game.save().money;
  }

 private:
  /// No other process sees it.
  bool mountSmallDisk() const {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("none", disk_.path().c_str(), "tmpfs", 0, "nr_blocks=16") == 0;
  }

  TemporaryFolder disk_;
  // Built from the folder's path, so it has to follow `disk_`.
  std::filesystem::path ballast_ = disk_.path() / "ballast";
  rlimit usualLimit_{};
};

TEST_P(FullDisk, TheGameGoesOnAndEveryStartHasTheLastCompletedSave) {
  TestGame game(launch());
  // Enough flushes for the next start to try to bring the secondary copy up to date.
  for (int coin = 0; coin < 10; ++coin) game.main().increaseMoney(10);
  fill();
  for (int start = 0; start < 2; ++start) {
    game.main().increaseMoney(1);
    game.awaitStart();
    // The coin counts while the game runs, but the restart falls back to the 100 saved before the
    // disk was full.
    EXPECT_EQ(game.save().money, 101);
    game.restart();
    EXPECT_EQ(game.save().money, 100);
  }
  makeRoom();
  EXPECT_EQ(moneyAfterAKill(game), 100);
}

TEST_P(FullDisk, TheFirstFlushWithRoomSavesAllThatWasEarnedMeanwhile) {
  TestGame game(launch());
  fill();
  game.restart();
  game.main().increaseMoney(100);
  ASSERT_EQ(game.stored().money, 0);
  makeRoom();
  // Nothing but flour changes here, yet this flush also writes the money that couldn't be stored
  // earlier.
  game.main().increaseFlour(1);
  EXPECT_EQ(moneyAfterAKill(game), 100);
}

TEST_P(FullDisk, AFirstStartPlaysUnsavedAndLeavesNothingThatHindersTheNext) {
  fill();
  TestGame game(launch());
  game.awaitStart();
  EXPECT_EQ(game.save().flour, 250);
  makeRoom();
  game.main().increaseMoney(100);
  // A game that started without being able to save stays unsaved, even once there is room. Only
  // the next start stores again, as the 7 below show.
  EXPECT_EQ(moneyAfterAKill(game), 0);

  game.main().increaseMoney(7);
  EXPECT_EQ(moneyAfterAKill(game), 7);
}

TEST_P(FullDisk, AReserveFileStaysUntilItsKeysAreStored) {
  TestGame game(launch());
  for (int coin = 0; coin < 20; ++coin) game.main().increaseMoney(10);
  Files& files = game.stage().device().files;
  ASSERT_EQ(writeObjectFile(files, "tolvane_reserve1", {{"money", 5555}}, Durability::Synced),
            FileStatus::Ok);
  fill();
  game.restart();
  // The reserve file's value wins over the 200 saved before. As it can't be stored yet, the file
  // has to survive this start.
  EXPECT_EQ(game.save().money, 5555);
  makeRoom();
  EXPECT_EQ(moneyAfterAKill(game), 5555);
  EXPECT_FALSE(game.stage().device().files.exists("tolvane_reserve1"));
}

INSTANTIATE_TEST_SUITE_P(, FullDisk, testing::Values(Shortage::NoSpace, Shortage::FileSizeLimit),
                         [](const auto& test) {
                           return test.param == Shortage::NoSpace ? "NoSpace" : "FileSizeLimit";
                         });

}  // namespace
}  // namespace tolvane
