#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/BattlePart.h"
#include "battle/GainCounter.h"

namespace tolvane {

/// Flour and money on their way to the counters, and into the save.
class Rewards : BattlePart {
 public:
  using BattlePart::BattlePart;

  void start();
  void rollCounters();

  /// A bag flies to the flour counter, and is booked when it lands.
  void showGettingMaterial(Clip& bag, int grams);
  /// The same with a coin.
  void startMoveMoneyIcon(int yen);
  void getFlour(int grams);
  void getMoney(int yen);
  // Each drops its counter into view for that long.
  void startDownFlourLabelWithSecond(Duration second) {
    flourCount.startDownLabelWithSecond(second);
  }
  void startDownMoneyLabelWithSecond(Duration second) {
    moneyCount.startDownLabelWithSecond(second);
  }

  FlourCount& flourCount = child<FlourCount>("flourCount");
  MoneyCount& moneyCount = child<MoneyCount>("moneyCount");
  /// What is in flight, oldest first.
  std::vector<Clip*> movingMaterial;

 private:
  void showGettingMaterialComplete(int grams);
  void startGetFlourtCount(int grams) { getFlour(grams); }
  void finishMoveMoneyIcon(int yen) { getMoney(yen); }
  void fly(Clip& icon, const GainCounter& counter, std::function<void()> land);

  /// One for each enemy that a single blow can kill, used in turn.
  std::array<std::shared_ptr<Clip>, 5> moneyIcon;
  std::size_t flights_ = 0;
};

}  // namespace tolvane
