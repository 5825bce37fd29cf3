/*
 * Small helpers for random draws, number texts, shading and the device.
 */
#include "shell/MyUtil.h"

#include <algorithm>

#include "runtime/core/Strings.h"
#include "runtime/device/System.h"
#include "runtime/display/Pose.h"

namespace tolvane::MyUtil {

// The span is worked out in 64 bits, since a wide range would overflow an `int`. For 3 and 5 it is
// 3, and a draw of 0 to 2 gives 3 to 5.
int xGetRandom(Random& random, int nMin, int nMax) {
  return static_cast<int>(nMin + random.below(std::int64_t{nMax} - nMin + 1));
}

std::string Han2Zen(std::string_view str) {
  std::u32string text = decodeUtf8(str);
  for (char32_t& character : text) {
    if (character >= U'0' && character <= U'9') character += U'０' - U'0';
  }
  return encodeUtf8(text);
}

std::string Han2Zen(std::int64_t number) {
  return Han2Zen(std::to_string(number));
}

std::string outOf(std::int64_t count, std::int64_t total) {
  return Han2Zen(count) + "/" + Han2Zen(total);
}

std::string split3degitNumber(std::int64_t objNum) {
  std::string text = std::to_string(objNum);
  const int firstDigit = objNum < 0 ? 1 : 0;
  // Works from the right, so the places still to come stay valid: 1234567 gets its commas at 4 and
  // then at 1. `firstDigit` keeps -123 from becoming "-,123".
  for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3) text.insert(place, ",");
  return text;
}

std::array<std::string, 3> convertTimeStampToArray(int timtStampSec) {
  const auto padded = [](int value) { return numbered(value < 10 ? "0" : "", value); };
  const int seconds = std::max(timtStampSec, 0);
  // 3725 gives 01, 02 and 05. Hours do not wrap at a day, so 360000 gives 100, 00 and 00.
  return {padded(seconds / 3600), padded(seconds % 3600 / 60), padded(seconds % 60)};
}

std::string trim(std::string_view str) {
  return std::string(trimmed(str, " \n\r"));
}

void meidoChange(Pose& obj, double lightness) {
  obj.tint = lightness < 0 ? ColorTransform::darkened(1 + lightness)
                           : ColorTransform::lightened(lightness);
}

bool checkJP(const System& system) {
  return system.info().language == "ja";
}

void webOpen(System& system, std::string_view url) {
  system.openInBrowser(url);
}

}  // namespace tolvane::MyUtil
