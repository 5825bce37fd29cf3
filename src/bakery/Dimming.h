#pragma once

namespace tolvane {

// How much a dimmer darkens.
inline constexpr double dimUnderPanel = 0.3;
inline constexpr double dimUnderAlert = 0.5;
inline constexpr double dimUnderCard = 0.7;
/// It only takes the touches.
inline constexpr double dimUnseen = 0;

}  // namespace tolvane
