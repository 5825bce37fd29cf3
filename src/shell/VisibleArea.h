#pragma once

namespace tolvane {

struct DeviceInfo;

/// How much of the stage's plane the device's screen covers, centred on the stage.
struct VisibleArea {
  static constexpr int stageWidth = 640;
  static constexpr int stageHeight = 960;
  /// The art reaches 100 units above and below the stage, and no further.
  static constexpr int tallestDisplay = stageHeight + 200;

  int displayWidth = stageWidth;
  int displaynHeight = stageHeight;

  /// What the screen would show if the art had no end.
  static VisibleArea uncapped(const DeviceInfo& device);
  /// What the game lays itself out for.
  static VisibleArea of(const DeviceInfo& device);

  /// How far the visible top and bottom edges lie beyond the stage's: 0 to 100.
  int tallScreenShift() const { return (displaynHeight - stageHeight + 1) / 2; }
};

bool isIOS(const DeviceInfo& device);
/// On a developer's machine the visible area is the stage itself, and no network ad is shown.
bool isDesktopTestRun(const DeviceInfo& device);

}  // namespace tolvane
