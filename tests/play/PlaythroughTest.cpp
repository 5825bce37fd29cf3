#include <gmock/gmock.h>

#include <iostream>

#include "Campaign.h"
#include "Proofreader.h"
#include "runtime/core/Strings.h"
#include "shell/Main.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

/// A stage that takes a sensible player more visits than this has become a grind.
constexpr int mostVisits = 8;

/// For another run than the usual one: `PLAYTHROUGH=7 build/tests/play-tests`.
std::uint64_t seed() {
  const char* chosen = std::getenv("PLAYTHROUGH");
  return chosen ? std::stoull(chosen) : Launch{}.seed;
}

TEST(Playthrough, LeadsFromAFreshInstallToTheEndingAndAFullBook) {
  TestGame game(Launch{.seed = seed()});
  const Proofreader proofreader(game);
  Campaign player(game);

  player.begin();
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    ASSERT_TRUE(player.conquer(stage, mostVisits)) << player;
  }
  game.awaitStart();
  ASSERT_EQ(game.sceneName(), "endingScene");
  player.watchEnding();
  std::cout << player;

  const SaveData stored = game.stored();
  EXPECT_THAT(stored.releaseBreads, testing::Each(true));
  EXPECT_GT(stored.breadLevels.at(Balance::totalFilledKinds - 1), 0);

  MapPlayer(game).tapAndSettle("picturebookButton");
  std::vector<std::string> names;
  names.reserve(Balance::totalStages);
  for (int entry = 0; entry < Balance::totalStages; ++entry) {
    names.push_back(
        game.text(numbered("picturebookView.rescureBread.picturebookButton", entry) + ".nameText"));
  }
  // The last boss is always up for a rematch, so it stays a shadow in the book.
  const TextTable& breads = game.main().picturebookArray;
  std::vector<std::string> rescued(breads.begin(), breads.begin() + 14);
  rescued.emplace_back("？？？");
  EXPECT_EQ(names, rescued);

  EXPECT_THAT(proofreader.faults(), testing::IsEmpty());
  EXPECT_GT(proofreader.textsRead(), 1000U);
}

}  // namespace
}  // namespace tolvane
