#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/assets/Markup.h"
#include "runtime/core/Color.h"

namespace tolvane {

/// Typed access to an element's attributes. A bad value is an `AssetError`, and so, in the end, is
/// an attribute that nobody asked for: that is how misspellings are found.
class AttributeReader {
 public:
  explicit AttributeReader(const Markup& element) : element_(element) {}

  const Markup& element() const { return element_; }
  bool has(std::string_view name) const { return element_.attributes.contains(name); }

  /// Without a fallback the attribute is required.
  std::string text(std::string_view name, std::optional<std::string_view> fallback = {});
  double number(std::string_view name, std::optional<double> fallback = {});
  std::vector<double> numbers(std::string_view name, std::size_t count,
                              std::optional<std::string_view> fallback = {});
  bool flag(std::string_view name, bool fallback);
  /// Nothing when it is absent or empty.
  std::optional<Color> color(std::string_view name);

  /// The first of the choices is the fallback.
  template <class T>
  T choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) {
    return meaning(text(name, choices.begin()->first), choices);
  }
  template <class T>
  T meaning(const std::string& word,
            std::initializer_list<std::pair<std::string_view, T>> choices) const {
    for (const auto& [known, value] : choices) {
      if (known == word) return value;
    }
    fail("'" + word + "' means nothing here");
  }

  double evaluate(std::string_view sum) const;
  void rejectUnread() const;
  [[noreturn]] void fail(const std::string& problem) const;

 private:
  const Markup& element_;
  std::vector<std::string_view> read_;
};

}  // namespace tolvane
