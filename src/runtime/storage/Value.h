#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tolvane {

/// Anything that can be stored under a key.
struct Value {
  using List = std::vector<Value>;
  /// A position of a list that was never set.
  struct Unset {
    bool operator==(const Unset&) const = default;
  };

  /// Null.
  Value() = default;
  Value(Unset unset) : held(unset) {}
  Value(bool flag) : held(flag) {}
  Value(int integer) : held(std::int64_t{integer}) {}
  Value(std::int64_t integer) : held(integer) {}
  Value(double real) : held(real) {}
  Value(const char* text) : held(std::string(text)) {}
  Value(std::string text) : held(std::move(text)) {}
  Value(List list) : held(std::move(list)) {}

  /// Null unless it holds a `T`.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&held);
  }
  /// A Boolean is 0 or 1; what is no number at all is NaN.
  double toReal() const;
  /// Cut toward zero and held within an `int`; what is no number is 0.
  int toInt() const;

  bool operator==(const Value&) const = default;

  std::variant<std::monostate, Unset, bool, std::int64_t, double, std::string, List> held;
};

using Object = std::map<std::string, Value, std::less<>>;

/// Null for a key that was never written.
const Value& valueAt(const Object& object, std::string_view key);

}  // namespace tolvane
