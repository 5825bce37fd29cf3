/*
 * Checks the game's texts: that the tables and talks hold what is looked up in them, how a random
 * line is drawn, and how a talk file is parsed. The first test reads the real assets, the others
 * small lists written in place.
 */
#include <gmock/gmock.h>

#include <set>

#include "runtime/assets/AssetError.h"
#include "shell/Talks.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Texts, EveryTableHasTheLinesThatAreLookedUp) {
  TestGame game;
  const Main& main = game.main();
  for (const TextTable* table :
       {&main.bossNameTextArray, &main.bossBattleNameTextArray, &main.stageTitleTextArray,
        &main.stageDetailTextArray, &main.missionTextArray, &main.tutorialTextArray,
        &main.picturebookArray, &main.breadDetailTextArray}) {
    EXPECT_NE(table->at(14), "");
  }
  EXPECT_NE(main.missionTextArray.at(Main::missionProgressLine), "");
  for (int stage = 0; stage < Main::totalStages; ++stage) {
    EXPECT_NO_THROW(Talks::ofStage(sharedLibrary(), stage));
  }
}

TEST(Texts, APoolNeverGivesItsLastEntryUnlessThatIsAll) {
  // A fixed seed makes the hundred draws the same in every run.
  Random random(1);
  std::set<std::string> drawn;
  for (int round = 0; round < 100; ++round) drawn.insert(randomLine({"a", "b", ""}, random));
  EXPECT_THAT(drawn, testing::ElementsAre("a", "b"));
  EXPECT_EQ(randomLine({"only"}, random), "only");
}

TEST(Texts, ATalkIsReadBySectionAndAFaultIsPlaced) {
  // The sections may come in any order, here bossAfter before bossBefore. The leading digit names
  // the speaker and is not part of the text.
  const Talks talks = Talks::parse(
      {"[start]", "1 a b", "0 c\nd", "", "[bossAfter]", "0 e", "[bossBefore]", "1 f"}, "talk");
  ASSERT_EQ(talks.start.size(), 2);
  EXPECT_EQ(talks.start[0].text, "a b");
  EXPECT_STREQ(talks.start[0].voice(), "breadVoice");
  EXPECT_TRUE(talks.start[1].fromRight());
  EXPECT_EQ(talks.bossAfter.at(0).text, "e");

  const auto parsing = [](const std::vector<std::string>& lines) {
    // ThrowsMessage needs something it can call, so the parse is wrapped in a lambda that keeps
    // its own copy of the lines.
    return [lines] { Talks::parse(lines, "talk"); };
  };
  // Lines are counted from 1, headings included, so "nobody" below is at talk:2. A missing section
  // has no line and is reported by its name.
  EXPECT_THAT(parsing({"1 early"}), ThrowsMessage<AssetError>(HasSubstr("talk:1")));
  EXPECT_THAT(parsing({"[start]", "nobody"}), ThrowsMessage<AssetError>(HasSubstr("talk:2")));
  EXPECT_THAT(parsing({"[start]", "1 a"}), ThrowsMessage<AssetError>(HasSubstr("[bossAfter]")));
}

}  // namespace
}  // namespace tolvane
