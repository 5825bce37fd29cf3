/*
 * Builds the game's number texts by passing the figures through Han2Zen and adding the unit.
 */
#include "shell/ui/Wording.h"

#include <cmath>

#include "shell/MyUtil.h"

namespace tolvane {

using MyUtil::Han2Zen;

std::string gramsText(int grams) {
  return Han2Zen(grams) + "ｇ";
}

std::string piecesText(int count) {
  return Han2Zen(count) + "個";
}

std::string yenText(int money) {
  // The number is split while still plain, and the result is widened afterwards.
  return Han2Zen(MyUtil::split3degitNumber(money)) + "円";
}

std::string levelLabel(int level) {
  return "Ｌｖ." + Han2Zen(level + 1);
}

std::string timeLeftText(double seconds) {
  constexpr double minute = 60;
  const auto roundedUp = [](double value) { return Han2Zen(std::llround(std::ceil(value))); };
  // 60 itself falls in the minutes branch and reads １分, while 120.5 already reads ３分.
  return seconds < minute ? roundedUp(seconds) + "秒" : roundedUp(seconds / minute) + "分";
}

std::string clockText(int seconds) {
  const auto [hh, mm, ss] = MyUtil::convertTimeStampToArray(seconds);
  return Han2Zen(hh + "時" + mm + "分" + ss + "秒");
}

}  // namespace tolvane
