#pragma once

#include <nlohmann/json_fwd.hpp>

#include "runtime/storage/Value.h"

namespace tolvane {

nlohmann::ordered_json toJson(const Object& object);
/// Throws for what a save cannot hold: an object, or lists nested too deeply.
Value parseValue(std::string_view json);

}  // namespace tolvane
