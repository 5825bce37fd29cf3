#pragma once

#include "runtime/Bindings.h"

namespace tolvane {

/// The class that each of the game's symbols is made as.
Bindings gameBindings();

}  // namespace tolvane
