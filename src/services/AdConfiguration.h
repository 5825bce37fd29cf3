#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

/// The numbers break ties between equal shares. Only AdMob and ADX have ads to show.
enum class AdNetwork { Vungle = 1, Maio, Nend, Admob, Adx };

inline constexpr std::array allAdNetworks{AdNetwork::Vungle, AdNetwork::Maio, AdNetwork::Nend,
                                          AdNetwork::Admob, AdNetwork::Adx};

/// One `T` for each network.
template <class T>
struct PerNetwork {
  T& operator[](AdNetwork network) { return values[static_cast<std::size_t>(network) - 1]; }
  const T& operator[](AdNetwork network) const {
    return values[static_cast<std::size_t>(network) - 1];
  }

  std::array<T, allAdNetworks.size()> values{};
};

struct AdUnit {
  /// Empty when the unit is not configured.
  std::string key;
  std::string zone;
  int percent = 0;
};

struct NetworkSettings {
  AdUnit rewarded;
  AdUnit interstitial;
};

using AdConfiguration = PerNetwork<NetworkSettings>;

/// What the server's answer, a list of URL-encoded variables, says for this device. An empty answer
/// configures nothing; one that is no such list gives no configuration at all.
std::optional<AdConfiguration> readAdConfiguration(std::string_view answer, bool ios,
                                                   bool japanese);

}  // namespace tolvane
