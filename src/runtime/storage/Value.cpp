/*
 * Reads a stored value as a number and looks values up by key, with a fallback where there is
 * none.
 */
#include "runtime/storage/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {

double Value::toReal() const {
  if (const auto* flag = as<bool>()) return *flag ? 1 : 0;
  if (const auto* integer = as<std::int64_t>()) return static_cast<double>(*integer);
  if (const auto* real = as<double>()) return *real;
  return std::numeric_limits<double>::quiet_NaN();
}

int Value::toInt() const {
  using Limits = std::numeric_limits<int>;
  const double real = toReal();
  if (std::isnan(real)) return 0;
  // Clamped first, since casting a double beyond the range of `int` is undefined: 3e9 gives
  // 2147483647.
  return static_cast<int>(std::clamp<double>(real, Limits::min(), Limits::max()));
}

const Value& valueAt(const Object& object, std::string_view key) {
  // Static, so the returned reference outlives the call.
  static const Value null;
  const auto found = object.find(key);
  return found == object.end() ? null : found->second;
}

}  // namespace tolvane
