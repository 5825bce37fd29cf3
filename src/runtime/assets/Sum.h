#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tolvane {

using SumVariables = std::function<std::optional<double>(std::string_view name)>;

/// The value of a sum of numbers and variables with `+ - * / %`, brackets and `floor()`, or
/// nothing when it is malformed or not finite.
std::optional<double> evaluateSum(std::string_view text, const SumVariables& variables = {});

}  // namespace tolvane
