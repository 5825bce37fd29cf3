/*
 * Turns the server's answer into settings for each ad network. The text becomes a map of decoded
 * variables, in which two readers, one for rewarded and one for interstitial ads, look up names
 * built from prefix, field and suffix, such as "maio_per_ios_inter". A missing variable gives a
 * blank or 0, but a piece without an equals sign rejects the whole answer.
 */
#include "services/AdConfiguration.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "runtime/core/Strings.h"
#include "runtime/core/Url.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

// The order must follow `AdNetwork`, whose values less one are the indexes.
constexpr PerNetwork<std::string_view> prefixes{{"vungle", "maio", "nend", "admob", "adx"}};

using Variables = std::map<std::string, std::string>;

std::optional<Variables> decodeVariables(std::string_view text) {
  Variables variables;
  if (text.empty()) return variables;
  for (const std::string& pair : split(text, '&')) {
    const auto equals = pair.find('=');
    if (equals == std::string::npos) return std::nullopt;
    // Unescaping comes after the splitting, so an escaped "&" or "=" stays part of its text. When
    // a name is repeated, the last value wins.
    variables[urlUnescape(pair.substr(0, equals))] = urlUnescape(pair.substr(equals + 1));
  }
  return variables;
}

/// An empty text reads as 0.
std::optional<double> asNumber(std::string_view written) {
  const std::string text = MyUtil::trim(written);
  const char* end = text.data() + text.size();
  double number = 0;
  // Parsing must use up the whole text: "12" passes, while "12%" stops early and gives nothing.
  // Infinity and NaN can be parsed, hence the second test.
  if (std::from_chars(text.data(), end, number).ptr != end || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

/// The variables of one kind of ad on one system, such as those that end in "_ios_inter".
class UnitReader {
 public:
  UnitReader(const Variables& variables, std::string suffix)
      : variables_(variables), suffix_(std::move(suffix)) {}

  AdUnit unit(AdNetwork network, bool japanese) const {
    constexpr double largest = std::numeric_limits<int>::max();
    const double percent = asNumber(nullToBlank(value(network, "per"))).value_or(0);
    const bool onlyForJapan = network == AdNetwork::Maio || network == AdNetwork::Nend;
    // Outside Japan these two networks lose their key once Vungle or AdMob has a share of 0 or
    // more. Zone and percent are still filled in.
    const bool givesWay =
        onlyForJapan && !japanese && (hasShare(AdNetwork::Vungle) || hasShare(AdNetwork::Admob));
    // The clamp comes before the cast because converting a double that does not fit an int is
    // undefined. The cast drops decimals, so 55.9 becomes 55.
    return {.key = givesWay ? "" : nullToBlank(value(network, "key")),
            .zone = nullToBlank(value(network, "zone")),
            .percent = static_cast<int>(std::clamp(percent, -largest, largest))};
  }

 private:
  static std::string nullToBlank(const std::string* text) {
    return text && *text != "undefined" ? *text : "";
  }

  const std::string* value(AdNetwork network, const std::string& field) const {
    const auto found = variables_.find(std::string(prefixes[network]) + "_" + field + suffix_);
    return found == variables_.end() ? nullptr : &found->second;
  }

  bool hasShare(AdNetwork network) const {
    const std::string* share = value(network, "per");
    return share && asNumber(*share).value_or(-1) >= 0;
  }

  // Held by reference, so the map must outlive the reader.
  const Variables& variables_;
  std::string suffix_;
};

}  // namespace

std::optional<AdConfiguration> readAdConfiguration(std::string_view answer, bool ios,
                                                   bool japanese) {
  const auto variables = decodeVariables(MyUtil::trim(answer));
  if (!variables) return std::nullopt;

  const std::string system = ios ? "_ios" : "_and";
  const UnitReader rewarded(*variables, system);
  const UnitReader interstitial(*variables, system + "_inter");
  AdConfiguration configuration;
  for (const AdNetwork network : allAdNetworks) {
    configuration[network] = {rewarded.unit(network, japanese),
                              interstitial.unit(network, japanese)};
  }
  return configuration;
}

}  // namespace tolvane
