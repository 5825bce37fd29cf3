#pragma once

/// The frames that the loading curtain and the interstitial's curtain have in common.
namespace tolvane::curtain {

inline constexpr int closing = 2;
inline constexpr int almostShut = 8;
inline constexpr int shut = 10;
/// Still shut; it opens from here.
inline constexpr int held = 11;
inline constexpr int opening = 12;

}  // namespace tolvane::curtain
