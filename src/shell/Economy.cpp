/*
 * Applies the rules for baking, levels, wheat, flour and money to the save. Batches and wheat are
 * timed by stored wall-clock moments, not by running timers, so they progress while the app is
 * closed. Stock is indexed by kind, batches by kind − 1. The party is a part of the stock, not an
 * addition to it, which is why starting a batch may have to shorten it.
 */
#include "shell/Economy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/device/Clock.h"
#include "shell/Settings.h"

namespace tolvane {
namespace {

constexpr int basicBread = 0;
/// During the tutorial a batch of any size takes as long as one of this many.
constexpr int tutorialBatchSize = 5;

// Adds in 64 bits, so a huge gain cannot overflow before the cap applies. Only the upper end is
// bounded.
int cappedSum(int amount, int gain, int cap) {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{amount} + gain, cap));
}

double inSeconds(std::chrono::duration<double> time) {
  return time.count();
}

}  // namespace

Economy::Economy(Files& files, const Clock& clock)
    : stores_(files), clock_(clock), so(MyFileObject::getLocal(stores_, Settings::appName)) {}

int Economy::havingBread(int breadNumber) {
  std::ranges::sort(so.data.myBreads);
  return static_cast<int>(std::ranges::count(so.data.myBreads, breadNumber));
}

void Economy::addBreads(int breadNumber, int count) {
  so.data.stockBreads.at(breadNumber) += count;
  ++so.data.totalBakedBreadCount;
  so.flush();
}

void Economy::setCookBread(int breadNumber, int count) {
  SaveData& data = so.data;
  data.stockBreads[basicBread] -= count;
  // `havingBread` leaves the basic breads at the front of the party.
  const int surplus = havingBread(basicBread) - data.stockBreads[basicBread];
  // With 10 in stock, 8 of them in the party, and 5 taken, 5 remain: the surplus is 3 and the
  // party loses its first three. A surplus larger than the party means that the stock fell below
  // 0, and the party is then left alone.
  if (surplus > 0 && surplus <= std::ssize(data.myBreads)) {
    data.myBreads.erase(data.myBreads.begin(), data.myBreads.begin() + surplus);
  }

  const int row = breadNumber - 1;
  data.cookingBreads.at(row) = count;
  // Reads the count stored just above, so the order matters.
  data.cookWaitingTimes[row] = dueIfBegunNow(row);
  so.flush();
}

double Economy::dueIfBegunNow(int row) const {
  // Four breads of kind 3 take 4 × 3 = 12 s, but 5 × 3 = 15 s during the tutorial.
  const int count = so.data.tutorial ? so.data.cookingBreads.at(row) : tutorialBatchSize;
  return inSeconds(clock_.wall() + std::chrono::seconds(count * cookingTimes.at(row)));
}

double Economy::cookingSecondsLeft(int breadNumber) {
  const int row = breadNumber - 1;
  // A reference, so the correction below lands in the save, though it is not flushed here. An
  // empty row is due at 0 and so answers below 0.
  double& due = so.data.cookWaitingTimes.at(row);
  // A clock that was set back costs the batch's time once more, not all that it went back by.
  due = std::min(due, dueIfBegunNow(row));
  return due - inSeconds(clock_.wall());
}

void Economy::finishCookBread(int breadNumber) {
  const int row = breadNumber - 1;
  // Empties the row as it pays out, so a second call adds nothing.
  so.data.stockBreads.at(breadNumber) += std::exchange(so.data.cookingBreads.at(row), 0);
  so.data.cookWaitingTimes[row] = 0;
  so.flush();
}

void Economy::levelUpWithBreadNumber(int breadNumber) {
  int& level = so.data.breadLevels.at(breadNumber);
  // Also keeps the price lookup in range, as there is no price at the top level.
  if (level == topLevel) return;
  const int price = breadMoneyArray.at(breadNumber).at(level);
  if (so.data.money < price) return;
  ++level;
  so.data.money -= price;
  so.flush();
}

int Economy::getGrowingWheatCount() {
  const auto now = static_cast<double>(clock_.wall().count());
  const auto interval = static_cast<double>(WheatInterval.count());
  // After the clock was set back, nothing would grow until it had caught up again.
  so.data.lastWheatGrowTime = std::min(so.data.lastWheatGrowTime, now);
  // The first interval must have passed in full: at 50 s, 30 s are overdue, and 30 / 20 rounds up
  // to 2 wheat. At exactly 20 s there is none yet.
  const double overdue = now - (so.data.lastWheatGrowTime + interval);
  if (overdue <= 0) return 0;
  so.data.lastWheatGrowTime = now;
  so.flush();
  constexpr double mostThatFits = std::numeric_limits<int>::max();
  // Capped before the cast, because converting a double that does not fit an int is undefined.
  return static_cast<int>(std::min(std::ceil(overdue / interval), mostThatFits));
}

void Economy::increaseWheat(int count) {
  // The floor is for decreaseWheat, which passes a negative count.
  so.data.wheatCount = std::max(cappedSum(so.data.wheatCount, count, MAX_Wheat), 0);
  so.flush();
}

void Economy::increaseFlour(int count) {
  so.data.flour = cappedSum(so.data.flour, count, MAX_Flour);
  so.flush();
}

void Economy::increaseMoney(int count) {
  so.data.money = cappedSum(so.data.money, count, MAX_Money);
  so.flush();
}

}  // namespace tolvane
