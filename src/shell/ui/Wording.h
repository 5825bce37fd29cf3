#pragma once

#include <string>

namespace tolvane {

// How the game writes its numbers, all with full-width digits.

/// ２５０ｇ
std::string gramsText(int grams);
/// ２５個
std::string piecesText(int count);
/// １,６６０円
std::string yenText(int money);
/// Ｌｖ.１ for level 0.
std::string levelLabel(int level);
/// Rounded up: ６０秒 for 59.5 seconds, ２分 for 61.
std::string timeLeftText(double seconds);
/// ００時０１分０５秒
std::string clockText(int seconds);

}  // namespace tolvane
