#pragma once

#include <string_view>

#include "runtime/display/Clip.h"

namespace tolvane {

/// The `tutorialView` of a screen and the pointer that goes with it. Dimming the screen and raising
/// what a step is about is left to the screen.
struct TutorialGuide {
  static constexpr double parkedY = 2000;

  explicit TutorialGuide(const Clip& screen);

  void show(std::string_view html, double y);
  /// For a card that goes away when the player does what it says.
  void showWithoutButton(std::string_view html, double y);
  /// Parks the pointer too.
  void hide();
  /// `offset` is from the control's origin, in its widths and heights.
  void pointAt(const DisplayObject& control, Point offset, double rotation);

  Clip& view;
  Clip& closeButton;
  Clip& pointer;
};

}  // namespace tolvane
