// Whatever the server answers, the ad networks come up in an order that makes sense.

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "services/AdConfiguration.h"
#include "services/TicketBag.h"

namespace tolvane {
namespace {

/// More than a bag of 100 % holds, so that it is refilled.
constexpr int draws = 25;

void checkDraws(const AdConfiguration& configuration, AdUnit NetworkSettings::*kind) {
  const auto shareOf = [&](AdNetwork network) { return (configuration[network].*kind).percent; };
  Random random(1);
  TicketBag bag(random);
  for (const AdNetwork network : allAdNetworks) bag.setShare(network, shareOf(network));

  for (int draw = 0; draw < draws; ++draw) {
    const std::vector<AdNetwork> order = bag.randGet();
    for (const AdNetwork network : allAdNetworks) {
      const auto turns = std::ranges::count(order, network);
      assert(turns <= 1);
      assert(shareOf(network) >= 0 || turns == 0);
      assert(shareOf(network) < 5 || turns == 1);
    }
  }
}

}  // namespace
}  // namespace tolvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  if (size == 0) return 0;
  // The first byte chooses the device.
  const bool ios = data[0] & 1;
  const bool japanese = data[0] & 2;
  const std::string_view answer(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (const auto configuration = readAdConfiguration(answer, ios, japanese)) {
    checkDraws(*configuration, &NetworkSettings::rewarded);
    checkDraws(*configuration, &NetworkSettings::interstitial);
  }
  return 0;
}
