/*
 * Pins the arithmetic of wheat, money, levels and baking, and how often each change is saved. The
 * tests set the save data directly, call Economy, and move a manual clock where time matters.
 * Saves are counted by a number in the stored object that grows with each flush.
 */
#include <gmock/gmock.h>

#include "runtime/storage/MemoryFiles.h"
#include "shell/Economy.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

class EconomyTest : public testing::Test {
 protected:
  // This first flush brings the stored counter to 1, the value counter_ starts from.
  EconomyTest() { economy.so.flush(); }

  /// Since the last call.
  int flushes() {
    const int counter = valueAt(economy.so.object(), "savelastIterator").toInt();
    return counter - std::exchange(counter_, counter);
  }

  // Keep this order: the files need the clock, Economy needs both, and data refers into Economy.
  ManualClock clock{1'700'000'000'250ms};
  MemoryFiles files{clock};
  Economy economy{files, clock};
  SaveData& data = economy.so.data;

 private:
  int counter_ = 1;
};

// An interval counts only once it is exceeded, so 100'000 ms give 4 and one more millisecond gives
// 5. The 4 also shows that the millisecond left over from the row before was dropped. A call that
// grows nothing keeps its starting time, hence 1 wheat after 20'000 + 1 ms.
TEST_F(EconomyTest, WheatGrowsOncePerWholeIntervalAndDropsTheRest) {
  EXPECT_GT(economy.getGrowingWheatCount(), 10'000'000);
  flushes();
  for (const auto& [away, grown] : {std::pair{20'000ms, 0},
                                    {1ms, 1},
                                    {100'000ms, 4},
                                    {100'001ms, 5},
                                    {19'999ms, 0},
                                    {-3'600'000ms, 0}}) {
    clock.jump(away);
    EXPECT_EQ(economy.getGrowingWheatCount(), grown) << away.count();
    EXPECT_EQ(flushes(), grown > 0);
  }
}

TEST_F(EconomyTest, WheatAndBatchesGoOnAfterTheClockWasYearsAhead) {
  data.tutorial = true;
  data.stockBreads[0] = 10;
  clock.jump(std::chrono::years(3));
  economy.getGrowingWheatCount();
  economy.setCookBread(3, 10);

  // Both stored times now lie three years ahead. The batch must fall back to its full 30 seconds
  // and the wheat must start counting from now.
  clock.jump(-std::chrono::years(3));
  EXPECT_EQ(economy.getGrowingWheatCount(), 0);
  EXPECT_EQ(economy.cookingSecondsLeft(3), 30);
  clock.jump(31s);
  EXPECT_EQ(economy.getGrowingWheatCount(), 1);
  EXPECT_EQ(economy.cookingSecondsLeft(3), -1);
}

TEST_F(EconomyTest, AmountsStopAtTheirLimitsAndFlushEvenThere) {
  data.flour = 9994;
  data.money = 999'990;
  economy.increaseFlour(10);
  economy.increaseMoney(20);
  economy.increaseMoney(INT32_MAX);
  economy.decreaseWheat(1);
  EXPECT_EQ(data.wheatCount, 0);
  economy.increaseWheat(85'000'000);
  economy.increaseWheat(0);
  economy.decreaseWheat(1);
  // Wheat shows 35 because it stopped at 36 before the last decrease. Each of the seven calls
  // saves, even the one that adds 0.
  EXPECT_EQ(std::tie(data.flour, data.money, data.wheatCount), std::tuple(9999, 999'999, 35));
  EXPECT_EQ(flushes(), 7);
}

TEST_F(EconomyTest, ALevelCostsItsPriceAndTheTopIsFinal) {
  // The step from level 7 costs 692'724, so one coin less changes and saves nothing.
  data.breadLevels[8] = 7;
  data.money = 692'723;
  economy.levelUpWithBreadNumber(8);
  EXPECT_EQ(flushes(), 0);

  ++data.money;
  economy.levelUpWithBreadNumber(8);
  EXPECT_EQ(data.money, 0);
  data.money = Balance::MAX_Money;
  economy.levelUpWithBreadNumber(8);
  EXPECT_EQ(data.breadLevels[8], 8);
  EXPECT_EQ(flushes(), 1);
}

TEST_F(EconomyTest, ABatchTakesFromThePartyOnlyWhatTheStockLacks) {
  data.tutorial = true;
  data.stockBreads[0] = 30;
  data.myBreads = {3, 0, 1, 0, 0};
  economy.setCookBread(3, 25);
  // Bread 0 goes from 30 to 5, which still covers the three in the party, so they are only sorted.
  // The next batch leaves 1, and two of the three must go.
  EXPECT_THAT(data.myBreads, ElementsAre(0, 0, 0, 1, 3));
  // The cooking arrays start at bread 1 and the stock at bread 0. The time is the start plus 75
  // seconds for 25 breads.
  EXPECT_EQ(data.cookWaitingTimes[2], 1'700'000'075.25);

  economy.setCookBread(1, 4);
  EXPECT_THAT(data.myBreads, ElementsAre(0, 1, 3));
  economy.finishCookBread(3);
  EXPECT_THAT(data.stockBreads, ElementsAre(1, 0, 0, 25, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(data.cookingBreads, ElementsAre(4, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(data.cookWaitingTimes[2], 0);
  EXPECT_EQ(flushes(), 3);
}

TEST_F(EconomyTest, DuringTheTutorialAnyBatchTakesAsLongAsFive) {
  data.stockBreads[0] = 30;
  economy.setCookBread(2, 25);
  EXPECT_EQ(data.cookingBreads[1], 25);
  EXPECT_EQ(data.cookWaitingTimes[1], 1'700'000'010.25);
}

TEST_F(EconomyTest, NewBreadsGoToTheStockAndNeverToTheParty) {
  data.myBreads = {3, 1, 3, 0};
  economy.addBreads(3, 7);
  EXPECT_EQ(economy.getCanUseBreadCount(3), 7);
  // Counts the call as one, not its seven breads.
  EXPECT_EQ(data.totalBakedBreadCount, 1);
  EXPECT_EQ(economy.havingBread(3), 2);
  EXPECT_THAT(data.myBreads, ElementsAre(0, 1, 3, 3));
  EXPECT_EQ(flushes(), 1);
}

}  // namespace
}  // namespace tolvane
