#pragma once

#include "runtime/core/Geometry.h"

namespace tolvane {

class Stage;

/// The part of the stage that the player sees. The art ends 100 units beyond the stage's edges, so
/// a screen that reaches further shows black there.
Rect visibleArea(const Stage& stage);

/// Scales `view` to the largest size that `surface` holds, and centres it there.
Matrix fitInto(const Rect& view, const Rect& surface);

}  // namespace tolvane
