#pragma once

#include "runtime/display/Clip.h"

namespace tolvane {

struct TextTables;

/// The bakery's steps, by their line in the tutorial's texts.
enum class TutorialStep {
  Bake = 0,
  GoToKitchen = 1,
  PickJam = 2,
  Collect = 3,
  Depart = 4,
  Harvest = 9,
  Wait = 10,
  Collected = 11,
  WrongCount = 12,
};

/// The tutorial's batch, which is all that a new game has flour for.
inline constexpr int tutorialBatch = 25;

/// The `tutorialView` of a screen and the pointer that goes with it. Dimming the screen and raising
/// what a step is about is left to the screen.
struct TutorialGuide {
  static constexpr double parkedY = 2000;

  explicit TutorialGuide(const Clip& screen);

  /// Shows a step's text, without the close button.
  void show(const TextTables& texts, TutorialStep step, double y);
  /// Parks the pointer too.
  void hide();
  /// `offset` is from the control's origin, in its widths and heights.
  void pointAt(const DisplayObject& control, Point offset, double rotation);

  Clip& view;
  Clip& closeButton;
  Clip& pointer;
};

}  // namespace tolvane
