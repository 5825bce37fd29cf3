#pragma once

#include <optional>

#include "runtime/assets/AttributeReader.h"
#include "runtime/assets/Symbol.h"

namespace tolvane {

/// Reads what every kind of child has: its name, pose, mask, frames and keys.
void readPlacement(AttributeReader& attributes, int parentLength, Placement& placement);

/// `width`, `height` and `anchor`; the first two are required unless there is a natural size.
Rect readArea(AttributeReader& attributes, const std::optional<Rect>& natural = {});
TextStyle readTextStyle(AttributeReader& attributes);
Touchable readTouchable(AttributeReader& attributes);
/// The attribute `frame`, which must lie on a timeline of `length` frames.
int readFrame(AttributeReader& attributes, int length);

}  // namespace tolvane
