#pragma once

#include "battle/BattlePart.h"

namespace tolvane {

/// The scene's one darkening overlay. While it is shown it takes every touch meant for what is
/// below it, also at alpha 0.
class Dimmer : BattlePart {
 public:
  static constexpr double clear = 0;
  /// Under labels and pop-ups.
  static constexpr double light = 0.3;
  /// Under talks and cards.
  static constexpr double dark = 0.7;

  explicit Dimmer(FieldScene& owner) : BattlePart(owner) { resetFieldOverLay(); }

  /// On top of the scene.
  void show(double alpha) {
    fieldOverlay.moveTo(stageCentre);
    fieldOverlay.alpha = alpha;
    fieldOverlay.raise();
  }
  void resetFieldOverLay() {
    fieldOverlay.moveTo(parkedX, stageCentre.y);
    fieldOverlay.alpha = light;
  }
  bool isShown() const { return fieldOverlay.x == stageCentre.x; }

  Clip& fieldOverlay = child("fieldOverlay");

 private:
  static constexpr double parkedX = -600;
};

}  // namespace tolvane
