#pragma once

#include "battle/BattlePart.h"

namespace tolvane {

/// The way from the field to the boss fight: a fade through black, a talk, and a warning.
class ArenaTransition : BattlePart {
 public:
  explicit ArenaTransition(FieldScene& owner);

  void transitionBossAria();
  /// The fight begins when it ends.
  void showCautionAnimation();
  /// Stops a fade under way where it is.
  void cancel() { fade_.stop(); }

  /// From the player's choice on.
  bool hasBegun() const { return begun_; }

 private:
  void transitionBefore();
  void transitionAfter();
  void finishCautionAnimation();

  Clip& bossCaution = child("bossCaution");
  const Point parked_ = bossCaution.position();
  Tween fade_;
  bool begun_ = false;
};

}  // namespace tolvane
