#pragma once

#include <vector>

#include "shell/Balance.h"

namespace tolvane {

class Economy;

/// How many breads of each kind are picked for a party, and the limits on that.
class Picks {
 public:
  Picks() = default;
  /// Offers the saved party again, as far as the stock allows.
  explicit Picks(Economy& economy);

  int stock(int kind) const { return stocks.at(kind); }
  int picked(int kind) const { return myBreads.at(kind); }
  int total() const;
  /// No more of this kind could go, even into an otherwise empty party.
  bool isFull(int kind) const;

  /// `step` is +1 or −1.
  bool canChange(int kind, int step) const;
  /// Does nothing at a limit.
  void change(int kind, int step);

  /// The kind of each bread, the highest first.
  std::vector<int> party() const;

 private:
  Balance::PerKind<int> stocks{};
  Balance::PerKind<int> myBreads{};
};

}  // namespace tolvane
