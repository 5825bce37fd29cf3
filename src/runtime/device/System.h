#pragma once

#include <string>
#include <string_view>

namespace tolvane {

/// What the phone says about itself.
struct DeviceInfo {
  std::string manufacturer;
  std::string operatingSystem;
  /// Begins "AND" on Android and "IOS" on iOS.
  std::string runtimeVersion;
  std::string language;
  int screenWidth = 0;
  int screenHeight = 0;
  /// The app's own descriptor, an XML text.
  std::string descriptor;
};

class System {
 public:
  virtual ~System() = default;

  virtual const DeviceInfo& info() const = 0;
  virtual void keepScreenAwake(bool awake) = 0;
  /// Lets the game's sound mix with other apps' and obey the silent switch.
  virtual void useAmbientAudio() = 0;
  /// Hands an http or https address to the browser. Anything else, and any failure, is dropped.
  virtual void openInBrowser(std::string_view url) = 0;
  /// The textures of pictures that are not drawn again in the next frame may go.
  virtual void releaseTextures() = 0;
  virtual void exit(int status) = 0;
};

}  // namespace tolvane
