#pragma once

#include <vector>

#include "runtime/assets/Markup.h"

namespace tolvane {

/// Takes the top-level elements of all files and writes out every pattern, slot, repeat and
/// `{parameter}` in them, so that only plain symbols and bitmaps remain.
std::vector<Markup> expandPatterns(const std::vector<Markup>& elements);

}  // namespace tolvane
