#pragma once

#include "runtime/display/DisplayObject.h"

namespace tolvane {

/// A large pop-up springs up from below the screen.
inline Motion slideIn(DisplayObject& popup, double restY, double openY) {
  return to(popup).y(openY).from(restY).in(500ms).ease(backOut);
}

/// The same backwards, from wherever it has got to.
inline Motion slideOut(DisplayObject& popup, double restY) {
  return slideIn(popup, restY, popup.y).reversed();
}

}  // namespace tolvane
