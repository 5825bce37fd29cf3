#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvane {

class Main;

struct QueryValue {
  QueryValue(std::string_view key, std::string_view value);
  QueryValue(std::string_view key, int value) : QueryValue(key, std::to_string(value)) {}

  std::string text;
};

/// "key=value&key=value"
std::string query(std::initializer_list<QueryValue> values);

/// Random query values that keep caches from answering.
std::string drawXram(Main& main);
int drawRam(Main& main);

/// The version at the end of the namespace in the app's descriptor, or 0.
int airVer(const Main& main);

}  // namespace tolvane
