/*
 * Looks up the attributes of one element and turns their text into strings, numbers, flags and
 * colours. The typed readers go through `text`, which notes the name it found, and `rejectUnread`,
 * called last, compares those notes with what the element has. Failures leave through `fail`,
 * which puts the element's place in front of the message.
 */
#include "runtime/assets/AttributeReader.h"

#include <algorithm>

#include "runtime/assets/AssetError.h"
#include "runtime/assets/Sum.h"
#include "runtime/core/Strings.h"

namespace tolvane {

std::string AttributeReader::text(std::string_view name, std::optional<std::string_view> fallback) {
  if (const auto found = element_.attributes.find(name); found != element_.attributes.end()) {
    // The view points into the element's own key, so the element must outlive this reader.
    read_.emplace_back(found->first);
    return found->second;
  }
  if (!fallback) fail("'" + std::string(name) + "' is missing");
  return std::string(*fallback);
}

double AttributeReader::number(std::string_view name, std::optional<double> fallback) {
  return fallback && !has(name) ? *fallback : evaluate(text(name));
}

// A fallback is text too and goes through the same parsing and count, so one for two numbers must
// hold two.
std::vector<double> AttributeReader::numbers(std::string_view name, std::size_t count,
                                             std::optional<std::string_view> fallback) {
  std::vector<double> values;
  for (const std::string& word : words(text(name, fallback))) values.push_back(evaluate(word));
  if (values.size() != count) {
    fail("'" + std::string(name) + "' takes " + std::to_string(count) + " numbers");
  }
  return values;
}

bool AttributeReader::flag(std::string_view name, bool fallback) {
  return has(name) ? meaning<bool>(text(name), {{"true", true}, {"false", false}}) : fallback;
}

std::optional<Color> AttributeReader::color(std::string_view name) {
  const std::string written = text(name, "");
  const auto parsed = Color::parse(written);
  if (!parsed && !written.empty()) fail("'" + written + "' is not a colour");
  return parsed;
}

double AttributeReader::evaluate(std::string_view sum) const {
  const auto value = evaluateSum(sum);
  if (!value) fail("'" + std::string(sum) + "' is not a number");
  return *value;
}

// A name declared by a pattern passes even if nobody read it.
void AttributeReader::rejectUnread() const {
  for (const auto& [name, value] : element_.attributes) {
    if (std::ranges::count(read_, name) + std::ranges::count(element_.parameters, name) == 0) {
      fail("<" + element_.tag + "> has no attribute '" + name + "'");
    }
  }
}

void AttributeReader::fail(const std::string& problem) const {
  throw AssetError(element_.place, problem);
}

}  // namespace tolvane
