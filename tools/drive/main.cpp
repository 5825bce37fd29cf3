// Plays the game from commands on standard input. See docs/driver.md.

#include <csignal>
#include <iostream>

#include "app/CommandLine.h"
#include "desktop/FolderLock.h"
#include "desktop/SystemClock.h"
#include "drive/Driver.h"
#include "drive/Harness.h"

int main(int argc, char** argv) {
  using namespace tolvane;
  // 100,000,000 days of 86,400,000 milliseconds, allowed on either side of 1970.
  constexpr std::int64_t latestTime = 8'640'000'000'000'000;

  std::uint64_t seed = 1;
  // Read before parsing, so that the real time stands unless `--now` overwrites it.
  std::int64_t now = SystemClock().wall().count();
  CommandLine commandLine("tolvane-drive", "Plays the game from commands, without a window.");
  commandLine.parser().add_option("--seed", seed, "The seed of all that is random (1)");
  commandLine.parser()
      .add_option("--now", now, "The wall clock in Unix milliseconds (the real time)")
      ->check(CLI::Range(-latestTime, latestTime).description(""));

  // Writing to a closed pipe then fails as an ordinary output error instead of killing the process
  // before destructors run.
  std::signal(SIGPIPE, SIG_IGN);
  return commandLine.run(argc, argv, [&](const Options& options) {
    // Declared before the harness and so released after it: the folder stays locked until the
    // harness is gone.
    const FolderLock lock(options.dataFolder);
    Harness harness({options, seed, std::chrono::milliseconds(now)});
    drive(harness, std::cin, std::cout);
    return 0;
  });
}
