#pragma once

#include <vector>

#include "runtime/core/Random.h"
#include "services/AdConfiguration.h"

namespace tolvane {

/// Decides which network is tried first. Each holds a ticket for every full 5 % of its share, and
/// the bag is refilled only when empty, so the shares are met exactly over each bag.
class TicketBag {
 public:
  explicit TicketBag(Random& random) : random_(random) { shares_.values.fill(notConfigured); }

  void setShare(AdNetwork network, int percent) { shares_[network] = percent; }
  /// The networks to try for one request, in order. Spends a ticket.
  std::vector<AdNetwork> randGet();

 private:
  static constexpr int notConfigured = -1;

  void randSet();
  std::vector<AdNetwork> normalRandGet();
  std::int64_t ticketsLeft() const;
  AdNetwork takeTicket();
  void shuffle(std::vector<AdNetwork>& networks);

  Random& random_;
  PerNetwork<int> shares_;
  /// Counts in place of a list, so that an absurd share from the server costs no memory.
  PerNetwork<int> tickets_;
};

}  // namespace tolvane
