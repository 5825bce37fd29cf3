#pragma once

#include "runtime/Stage.h"

namespace tolvane {

inline constexpr Point stageCentre{Stage::width / 2, Stage::height / 2};

// How much a dimmer darkens.
inline constexpr double dimUnderPanel = 0.3;
inline constexpr double dimUnderAlert = 0.5;
inline constexpr double dimUnderCard = 0.7;
/// It only takes the touches.
inline constexpr double dimUnseen = 0;

/// The last one ends on top.
template <class... Objects>
void raiseInTurn(Objects&... objects) {
  (objects.raise(), ...);
}

}  // namespace tolvane
