#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"

namespace tolvane {

/// Reads a command's line word by word. What is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool empty() const { return rest_.empty(); }
  bool startsWithNumber() const;

  std::string word();
  double number(double low, double high);
  Point point();
  /// All that is left, blanks included.
  std::string rest();
  /// Call it before acting, so that a command with a word too many does nothing.
  void end() const;

 private:
  std::string_view rest_;
};

}  // namespace tolvane
