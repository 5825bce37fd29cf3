#pragma once

#include "shell/Balance.h"
#include "shell/save/MyFileObject.h"

namespace tolvane {

class Clock;

/// The save, and every operation on its breads, flour, wheat, money and levels. An operation that
/// changes something flushes at once. A `breadNumber` is a kind unless said otherwise.
class Economy : public Balance {
  MyFileObject::Registry stores_;
  const Clock& clock_;

 public:
  Economy(Files& files, const Clock& clock);

  MyFileObject& so;

  int getAllBreadCount(int breadNumber) const { return so.data.stockBreads.at(breadNumber); }
  /// The breads of the party can be used too.
  int getCanUseBreadCount(int breadNumber) const { return getAllBreadCount(breadNumber); }
  /// How many of the kind the party holds. It sorts the party, and does not flush.
  int havingBread(int breadNumber);
  void addBreads(int breadNumber, int count);

  /// Starts turning `count` basic breads into a filled kind, out of the party if need be.
  void setCookBread(int breadNumber, int count);
  /// Below 0 once the kind's batch is done.
  double cookingSecondsLeft(int breadNumber);
  void finishCookBread(int breadNumber);
  /// Takes kind − 1. Does nothing at the top level, or without the money.
  void levelUpWithBreadNumber(int breadNumber);

  /// The wheat that has grown since this last answered more than 0.
  int getGrowingWheatCount();
  void increaseWheat(int count);
  void decreaseWheat(int count) { increaseWheat(-count); }
  void increaseFlour(int count);
  void increaseMoney(int count);

 private:
  double dueIfBegunNow(int row) const;
};

}  // namespace tolvane
