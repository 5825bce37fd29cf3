/*
 * Builds parts of request addresses: query pairs, random numbers and a version number taken from
 * the app's descriptor.
 */
#include "services/Addresses.h"

#include <charconv>

#include "runtime/core/Url.h"
#include "runtime/device/System.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {

// Only the value is escaped, so a key must need no escaping.
QueryValue::QueryValue(std::string_view key, std::string_view value)
    : text(std::string(key) + "=" + urlEscape(value)) {}

std::string query(std::initializer_list<QueryValue> values) {
  std::string joined;
  for (const QueryValue& value : values) joined += (joined.empty() ? "" : "&") + value.text;
  return joined;
}

std::string drawXram(Main& main) {
  return std::to_string(MyUtil::xGetRandom(main.stage().random(), 1, 1000));
}

int drawRam(Main& main) {
  return MyUtil::xGetRandom(main.stage().random(), 1, 99999);
}

int airVer(const Main& main) {
  constexpr std::string_view opening = "xmlns=\"";
  const std::string_view descriptor = main.stage().device().system.info().descriptor;
  const auto start = descriptor.find(opening);
  if (start == std::string_view::npos) return 0;

  std::string_view version = descriptor.substr(start + opening.size());
  version = version.substr(0, version.find('"'));
  // Without a slash, `rfind` returns npos, and adding 1 wraps it to 0, so nothing is removed. A
  // namespace that ends in "/32.0" gives 32, since parsing stops at the point.
  version.remove_prefix(version.rfind('/') + 1);
  int number = 0;
  std::from_chars(version.data(), version.data() + version.size(), number);
  return number;
}

}  // namespace tolvane
