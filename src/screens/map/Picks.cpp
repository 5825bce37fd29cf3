/*
 * Keeps the picks within two limits, the stock of each kind and the size of the whole party. Both
 * start from the economy, and change() goes through canChange() so that neither is passed.
 */
#include "screens/map/Picks.h"

#include <algorithm>
#include <numeric>

#include "shell/Economy.h"

namespace tolvane {

Picks::Picks(Economy& economy) {
  for (int kind = 0; kind < Balance::totalBreadKinds; ++kind) {
    const int owned = economy.getCanUseBreadCount(kind);
    // A count above MAX_Bread offers none of that kind, rather than being cut down to the limit.
    stocks[kind] = owned > Balance::MAX_Bread ? 0 : owned;
    myBreads[kind] = std::min(economy.havingBread(kind), stocks[kind]);
  }
}

int Picks::total() const {
  return std::reduce(myBreads.begin(), myBreads.end());
}

bool Picks::isFull(int kind) const {
  return picked(kind) >= std::min(stock(kind), Balance::totalMyBread);
}

bool Picks::canChange(int kind, int step) const {
  return step < 0 ? picked(kind) > 0 : !isFull(kind) && total() < Balance::totalMyBread;
}

void Picks::change(int kind, int step) {
  if (canChange(kind, step)) myBreads.at(kind) += step;
}

std::vector<int> Picks::party() const {
  std::vector<int> kinds;
  // Two of kind 1 and one of kind 3 give {3, 1, 1}.
  for (int kind = Balance::totalBreadKinds - 1; kind >= 0; --kind) {
    kinds.insert(kinds.end(), picked(kind), kind);
  }
  return kinds;
}

}  // namespace tolvane
