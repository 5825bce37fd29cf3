/*
 * Feeds stored objects with wrong types, out-of-range numbers and missing keys to the reader of
 * the save and checks the typed result. It then checks the way back, where a snapshot taken before
 * the edits decides which keys are written into the stored object. What the reader has no field
 * for must survive the writer.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <span>

#include "shell/save/SaveData.h"

namespace tolvane {
namespace {

using List = Value::List;
using testing::Each;
using testing::ElementsAre;

TEST(SaveData, BadEntriesReadAsSafeValuesAndTheRestIsKept) {
  const SaveData data = SaveData::readFrom({
      {"ini", 1},
      {"flour", "plenty"},
      {"money", 1e300},
      {"wheatCount", std::nan("")},
      {"lastSelectedStage", -1},
      {"lastWheatGrowTime", HUGE_VAL},
      {"op", 1},
      {"ed", List{true}},
      {"myBreads", List{3, 42, -1, "x", std::nan(""), 9}},
      {"breadLevels", List{99, 4}},
      {"stockBreads", 7},
      {"cookingBreads", List{0, 5, 25}},
      {"cookWaitingTimes", List{1e18, 1'700'000'000.5, 5e9}},
      {"missionPassage", List{50, 1}},
      {"bossHP", List{0, 1e9, Value::Unset{}, 12.5}},
      {"releaseAnimation", List{9, 8}},
      {"releaseStageAnimation", List{14, 13}},
  });
  EXPECT_EQ(data.flour, 0);
  EXPECT_EQ(data.money, Balance::MAX_Money);
  EXPECT_EQ(data.wheatCount, 0);
  EXPECT_EQ(data.lastSelectedStage, 0);
  EXPECT_EQ(data.lastWheatGrowTime, 0);
  EXPECT_TRUE(data.op);
  EXPECT_FALSE(data.ed);
  // Bad entries of this list are dropped, whereas breadLevels keeps each position and limits 99 to
  // 8.
  EXPECT_THAT(data.myBreads, ElementsAre(3, 9));
  EXPECT_THAT(data.breadLevels, ElementsAre(8, 4, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(data.stockBreads, Each(0));
  // A time out of range reads as 0 in the slot whose cookingBreads entry is 0, and as 1 in the
  // slot holding 25.
  EXPECT_THAT(std::span(data.cookWaitingTimes).first(3), ElementsAre(0, 1'700'000'000.5, 1));
  EXPECT_THAT(std::span(data.missionPassage).first(3), ElementsAre(1, 1, 0));
  // 1e9 is cut to 2100, while the unset third entry and the absent fifth take their defaults; 0
  // and 12.5 stay as they are.
  EXPECT_THAT(std::span(data.bossHP).first(5), ElementsAre(0, 2100, 3900, 12.5, 7500));
  EXPECT_THAT(std::span(data.releaseBreads).first(3), ElementsAre(true, true, false));
  EXPECT_THAT(data.releaseAnimation, ElementsAre(8));
  EXPECT_THAT(data.releaseStageAnimation, ElementsAre(13));

  EXPECT_EQ(SaveData::readFrom({{"myBreads", List(500, 1)}}).myBreads.size(), 100);
}

TEST(SaveData, WritesOnlyTheKeysThatChanged) {
  Object object{{"flour", 5}, {"fromALaterVersion", "kept"}};
  const SaveData before = SaveData::readFrom(object);
  SaveData after = before;
  after.install = 1;
  after.myBreads = {2};
  // Fields equal in both snapshots are skipped, so defaults of keys the object lacks don't get
  // into it.
  after.writeChanges(before, object);
  EXPECT_EQ(
      object,
      (Object{{"flour", 5}, {"fromALaterVersion", "kept"}, {"install", 1}, {"myBreads", List{2}}}));
}

}  // namespace
}  // namespace tolvane
