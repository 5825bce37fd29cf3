/*
 * Rewrites a list of elements so that patterns, repeats and parameters are replaced by what they
 * stand for. `Expander` first indexes the patterns, then `expand` walks the elements with a
 * `Scope` of known values. A plain element has its text and attributes filled in and its children
 * expanded; if it names a pattern, `applyPattern` merges that pattern into it and calls `expand`
 * again on the pattern's body. `patterns_` points into the input, which must therefore outlive the
 * `Expander`.
 */
#include "runtime/assets/Patterns.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "runtime/assets/AssetError.h"
#include "runtime/assets/Sum.h"

namespace tolvane {
namespace {

constexpr int deepestPattern = 32;

// What can be seen at one point of the walk. `slot` is null outside a pattern's body, and `depth`
// tells how many patterns led here.
struct Scope {
  Markup::Attributes values{};
  /// What the pattern's user wrote inside its own element, already expanded.
  const std::vector<Markup>* slot = nullptr;
  int depth = 0;
};

// A lone name gives its text as it stands, so a value need not be a number. Anything else is a
// sum: with `w` as `2+1`, `{w}` gives `2+1` but `{w*2}` gives 6.
std::string valueOf(const std::string& expression, const Scope& scope, const Markup& where) {
  if (const auto plain = scope.values.find(expression); plain != scope.values.end()) {
    return plain->second;
  }
  const auto sum = evaluateSum(expression, [&](std::string_view name) {
    const auto known = scope.values.find(name);
    return known == scope.values.end() ? std::nullopt : evaluateSum(known->second);
  });
  if (!sum) throw AssetError(where.place, "{" + expression + "} has no value here");
  std::ostringstream text;
  // Six significant digits are written, so 1/3 becomes 0.333333 and 7 stays 7.
  text << *sum;
  return text.str();
}

std::string filledIn(std::string text, const Scope& scope, const Markup& where) {
  for (auto open = text.find('{'); open != std::string::npos;) {
    const auto close = text.find('}', open);
    if (close == std::string::npos) throw AssetError(where.place, "a '{' is never closed");
    const std::string value = valueOf(text.substr(open + 1, close - open - 1), scope, where);
    text.replace(open, close + 1 - open, value);
    // The search goes on behind the inserted value, so braces inside it are left as they are.
    open = text.find('{', open + value.size());
  }
  return text;
}

const std::string& required(const Markup& element, const std::string& attribute) {
  const auto found = element.attributes.find(attribute);
  if (found == element.attributes.end()) {
    throw AssetError(element.place, "'" + attribute + "' is missing");
  }
  return found->second;
}

bool usesSlot(const Markup& element) {
  return element.tag == "slot" || std::ranges::any_of(element.children, usesSlot);
}

class Expander {
 public:
  explicit Expander(const std::vector<Markup>& elements) {
    for (const Markup& element : elements) {
      if (element.tag == "pattern" &&
          !patterns_.emplace(required(element, "name"), &element).second) {
        throw AssetError(element.place, "another pattern has this name");
      }
    }
  }

  void expand(const std::vector<Markup>& elements, const Scope& scope,
              std::vector<Markup>& out) const {
    for (const Markup& element : elements) {
      if (element.tag == "repeat") {
        repeat(element, scope, out);
      } else if (element.tag == "slot" && scope.slot) {
        out.insert(out.end(), scope.slot->begin(), scope.slot->end());
      } else if (element.tag != "pattern") {
        out.push_back(expanded(element, scope));
      }
    }
  }

 private:
  // Both ends count: from 1 to 3 writes the children three times, and from 1 to 0 not at all. The
  // scope is a copy, so the variable is unknown after the repeat.
  void repeat(const Markup& element, Scope scope, std::vector<Markup>& out) const {
    const auto bound = [&](const std::string& attribute) {
      const auto value = evaluateSum(filledIn(required(element, attribute), scope, element));
      if (!value) throw AssetError(element.place, "'" + attribute + "' is not a number");
      return static_cast<int>(*value);
    };
    for (int index = bound("from"), last = bound("to"); index <= last; ++index) {
      scope.values[required(element, "var")] = std::to_string(index);
      expand(element.children, scope, out);
    }
  }

  Markup expanded(const Markup& element, const Scope& scope) const {
    Markup result{
        element.tag, element.place, element.attributes, {}, filledIn(element.text, scope, element),
        {}};
    for (auto& [name, value] : result.attributes) value = filledIn(value, scope, element);
    // The children are expanded in the scope where they were written, before a pattern is applied,
    // so they cannot see its parameters.
    expand(element.children, scope, result.children);
    // A pattern may itself follow a pattern, which then shows up here as a default.
    for (int depth = scope.depth + 1; result.attributes.contains("pattern"); ++depth) {
      if (depth > deepestPattern) throw AssetError(element.place, "a pattern contains itself");
      applyPattern(result, depth);
    }
    return result;
  }

  void applyPattern(Markup& user, int depth) const {
    const std::string name = std::move(user.attributes.extract("pattern").mapped());
    const auto found = patterns_.find(name);
    if (found == patterns_.end()) {
      throw AssetError(user.place, "there is no pattern '" + name + "'");
    }
    const Markup& pattern = *found->second;

    Scope scope{user.attributes, nullptr, depth};
    // `insert` keeps what is there, so the user's values win over the defaults. Given defaults
    // `w=10 h={w*2}` and a user with `w=6`, `h` becomes 12.
    scope.values.insert(pattern.attributes.begin(), pattern.attributes.end());
    for (const auto& [parameter, fallback] : pattern.attributes) {
      if (parameter == "name") continue;
      user.parameters.push_back(parameter);
      if (!user.attributes.contains(parameter)) {
        user.attributes[parameter] = filledIn(fallback, scope, pattern);
      }
    }

    // Keys move the user on its own parent's timeline, so they stay out of the slot.
    std::vector<Markup> own;
    for (Markup& child : std::exchange(user.children, {})) {
      (child.tag == "key" ? user.children : own).push_back(std::move(child));
    }
    scope.values = user.attributes;
    scope.slot = &own;
    expand(pattern.children, scope, user.children);
    // A pattern without a slot gets the user's contents after its own children.
    if (!usesSlot(pattern)) user.children.insert(user.children.end(), own.begin(), own.end());
  }

  std::map<std::string, const Markup*> patterns_;
};

}  // namespace

std::vector<Markup> expandPatterns(const std::vector<Markup>& elements) {
  std::vector<Markup> plain;
  Expander(elements).expand(elements, {}, plain);
  return plain;
}

}  // namespace tolvane
