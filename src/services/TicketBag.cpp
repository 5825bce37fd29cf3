/*
 * Puts the ad networks in an order for one request, by weighted draw. randGet refills an empty bag
 * from the shares, spends a ticket on the first place and ranks the others behind it. A share of 0
 * earns no ticket but can still serve as a fallback, while a negative one is left out.
 */
#include "services/TicketBag.h"

#include <algorithm>
#include <numeric>

namespace tolvane {
namespace {

constexpr int percentPerTicket = 5;

}  // namespace

std::vector<AdNetwork> TicketBag::randGet() {
  if (ticketsLeft() == 0) randSet();
  // With no share of 5 % or more, even a refill leaves nothing to draw from.
  if (ticketsLeft() == 0) return normalRandGet();

  const AdNetwork first = takeTicket();
  std::vector<AdNetwork> order(allAdNetworks.begin(), allAdNetworks.end());
  std::erase(order, first);
  const auto shareOf = [this](AdNetwork network) { return shares_[network]; };
  const auto strongest = std::ranges::max_element(order, {}, shareOf);
  const bool standsOut =
      shareOf(*strongest) > std::max(0, shareOf(std::ranges::min(order, {}, shareOf)));
  // Has to come before the erasure below, which would invalidate the iterator.
  if (standsOut) std::rotate(order.begin(), strongest, strongest + 1);
  std::erase_if(order, [&](AdNetwork network) { return shareOf(network) < 0; });
  if (!standsOut) shuffle(order);
  order.insert(order.begin(), first);
  return order;
}

void TicketBag::randSet() {
  for (const AdNetwork network : allAdNetworks) {
    tickets_[network] = std::max(0, shares_[network] / percentPerTicket);
  }
}

std::vector<AdNetwork> TicketBag::normalRandGet() {
  std::vector<AdNetwork> order;
  std::ranges::copy_if(allAdNetworks, std::back_inserter(order),
                       [this](AdNetwork network) { return shares_[network] == 0; });
  shuffle(order);
  return order;
}

std::int64_t TicketBag::ticketsLeft() const {
  return std::accumulate(tickets_.values.begin(), tickets_.values.end(), std::int64_t{0});
}

AdNetwork TicketBag::takeTicket() {
  std::int64_t drawn = random_.below(ticketsLeft());
  const auto* holder = allAdNetworks.begin();
  // With 3 and 2 tickets, a draw of 3 passes the first holder, becomes 0 and falls to the second.
  for (; drawn >= tickets_[*holder]; ++holder) drawn -= tickets_[*holder];
  --tickets_[*holder];
  return *holder;
}

void TicketBag::shuffle(std::vector<AdNetwork>& networks) {
  for (AdNetwork& network : networks) std::swap(network, networks[random_.below(networks.size())]);
}

}  // namespace tolvane
