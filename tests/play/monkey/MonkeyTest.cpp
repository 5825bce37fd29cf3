/*
 * Plays one rampage for each seed in a range, 1 to 8 by default, and records faults as failures
 * that do not stop the loop, so a bad seed never hides the next. One tally gathers the sights of
 * all seeds. The second test swaps in a map without an exit and expects the rampage to notice.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "Rampage.h"
#include "support/EmptyScene.h"

namespace tolvane {
namespace {

/// So many seeds are sure to meet every sight.
constexpr std::uint64_t thoroughRun = 100;

/// MONKEY=17 replays one seed aloud, and MONKEY=1-200 runs many.
std::pair<std::uint64_t, std::uint64_t> seedRange() {
  const char* asked = std::getenv("MONKEY");
  std::istringstream range(asked ? asked : "1-8");
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  range >> first;
  // "17" leaves nothing to read after the number, so the extraction fails and first doubles as
  // last; "1-200" skips the dash and reads 200.
  return {first, range.ignore() >> last ? last : first};
}

TEST(Monkey, FindsNoDeadEnd) {
  const auto [first, last] = seedRange();
  Tally tally;
  for (std::uint64_t seed = first; seed <= last; ++seed) {
    std::cout << "MONKEY=" << seed << std::endl;
    const auto fault = Rampage{.seed = seed, .aloud = first == last}.run(tally);
    if (fault) ADD_FAILURE() << *fault;
  }
  for (const std::string& sight : allSights()) {
    std::cout << tally[sight] << "\tactions met " << sight << "\n";
    // A short range may miss a sight by chance, so misses count only from 100 seeds on.
    EXPECT_TRUE(tally[sight] > 0 || last - first + 1 < thoroughRun) << "never met " << sight;
  }
}

TEST(Monkey, NoticesAMapThatLeadsNowhere) {
  Rampage rampage;
  rampage.scenes.bind<EmptyScene>(SceneId::StageSelect);
  Tally tally;
  EXPECT_THAT(rampage.run(tally).value_or(""),
              testing::StartsWith("seed 1: there is no way back to the bakery"));
}

}  // namespace
}  // namespace tolvane
