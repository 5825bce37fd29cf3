/*
 * Works out how many stage units the screen covers, keeping the whole stage in view and extending
 * the axis with room to spare.
 */
#include "shell/VisibleArea.h"

#include <algorithm>

#include "runtime/core/Strings.h"
#include "runtime/device/System.h"

namespace tolvane {

VisibleArea VisibleArea::uncapped(const DeviceInfo& device) {
  // A 1080 by 2160 screen gives 640 by 1280, which `of` then cuts to 1160. Neither screen side may
  // be 0.
  return {std::max(stageWidth, device.screenWidth * stageHeight / device.screenHeight),
          std::max(stageHeight, device.screenHeight * stageWidth / device.screenWidth)};
}

VisibleArea VisibleArea::of(const DeviceInfo& device) {
  if (isDesktopTestRun(device)) return {};
  VisibleArea area = uncapped(device);
  area.displaynHeight = std::min(area.displaynHeight, tallestDisplay);
  return area;
}

bool isIOS(const DeviceInfo& device) {
  return contains(device.manufacturer, "iOS");
}

bool isDesktopTestRun(const DeviceInfo& device) {
  return contains(device.operatingSystem, "Windows");
}

}  // namespace tolvane
