/*
 * Describes a made-up phone from the chosen model and turns the game's wish to open a page into a
 * signal, sent only for addresses that pass the check here.
 */
#include "desktop/SimulatedSystem.h"

#include <cctype>

#include "runtime/core/Url.h"

namespace tolvane {
namespace {

/// The namespace ends in the runtime's version, and the string names the push environment.
constexpr auto descriptor = R"(<application xmlns="urn:tolvane:runtime/1.0">
  <id>tolvane</id>
  <push><string>development</string></push>
</application>
)";

DeviceInfo describe(const PhoneModel& model) {
  const bool ios = model.platform == Platform::Ios;
  return {.manufacturer = ios ? "Simulated iOS" : "Simulated Android",
          .operatingSystem = ios ? "iOS" : "Linux",
          .runtimeVersion = ios ? "IOS 1.0" : "AND 1.0",
          .language = model.language,
          .screenWidth = model.screenWidth,
          .screenHeight = model.screenHeight,
          .descriptor = descriptor};
}

bool isSafeForBrowser(std::string_view url) {
  std::string lowered;
  // As unsigned char, bytes above 127 do not become negative, which std::iscntrl and std::tolower
  // do not allow.
  for (const unsigned char letter : url) {
    if (std::iscntrl(letter)) return false;
    lowered += static_cast<char>(std::tolower(letter));
  }
  return isWebAddress(lowered);
}

}  // namespace

SimulatedSystem::SimulatedSystem(const PhoneModel& model) : info_(describe(model)) {}

void SimulatedSystem::openInBrowser(std::string_view url) {
  if (isSafeForBrowser(url)) browserOpened.emit(std::string(url));
}

}  // namespace tolvane
