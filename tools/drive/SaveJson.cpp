/*
 * Turns a save's objects and values into JSON, and JSON text back into a single value. Both
 * directions recurse through lists, but only reading limits their depth.
 */
#include "drive/SaveJson.h"

#include <nlohmann/json.hpp>

#include "runtime/storage/Encoding.h"

namespace tolvane {
namespace {

using Json = nlohmann::ordered_json;

Json jsonOf(const Value& value) {
  if (const auto* flag = value.as<bool>()) return *flag;
  if (const auto* integer = value.as<std::int64_t>()) return *integer;
  if (const auto* real = value.as<double>()) return *real;
  if (const auto* text = value.as<std::string>()) return *text;
  const auto* list = value.as<Value::List>();
  // Whatever matches none of the types becomes null, which `valueOf` reads back as a default
  // `Value`.
  if (!list) return nullptr;
  Json items = Json::array();
  for (const Value& item : *list) items.push_back(jsonOf(item));
  return items;
}

Value valueOf(const Json& json, int depth) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>();
  // Integers from 2^63 up don't fit `int64_t`, so 9223372036854775808 falls through and becomes a
  // real.
  if (json.is_number_integer() && json.get<double>() < 0x1p63) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  // The outermost value has depth 0. Were `deepestList` 2, [[1]] would pass and [[[1]]] throw.
  if (!json.is_array() || depth == deepestList) {
    throw std::invalid_argument("a save cannot hold that value");
  }
  Value::List items;
  for (const Json& item : json) items.push_back(valueOf(item, depth + 1));
  return items;
}

}  // namespace

Json toJson(const Object& object) {
  Json json = Json::object();
  for (const auto& [key, value] : object) json[key] = jsonOf(value);
  return json;
}

Value parseValue(std::string_view json) {
  return valueOf(Json::parse(json), 0);
}

}  // namespace tolvane
