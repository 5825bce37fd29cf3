#pragma once

#include "runtime/core/Geometry.h"

namespace tolvane {

class DisplayObject;

/// `RollOver` and `RollOut` go to each object that the finger enters or leaves (lifting it leaves
/// them all, last of all). The others bubble from their target up to the root.
enum class Touch { Down, Move, Up, Tap, RollOver, RollOut };

struct TouchEvent {
  Touch kind;
  /// In stage coordinates.
  Point point;
  /// The innermost thing touched. An unnamed picture, box or text counts as its parent.
  DisplayObject& target;
};

}  // namespace tolvane
