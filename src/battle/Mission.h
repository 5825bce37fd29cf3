#pragma once

#include "battle/BattlePart.h"

namespace tolvane {

/// The stage's mission, from the label that opens play to the display that it has been met.
class Mission : BattlePart {
 public:
  explicit Mission(FieldScene& owner);

  void start(Listeners& listeners);
  void showStartLabel();
  void countKill();
  /// Takes the mission-clear display away, if it is up.
  void putAway();
  /// Its label or its clear display waits for a tap, or the display is on its way.
  bool isUp() const { return up_; }

  /// It had been met before this battle began.
  bool isMissionClear = false;

 private:
  void onMissionOverlay();
  void onRemoveStartlabel();
  void showMissionClear();
  void onRemoveMissionClear();
  void catchTaps();

  Clip& missionStart = child("missionStart");
  Clip& missionOverlay = child("missionOverlay");
  Clip& missionClear = child("missionClear");
  Clip& clearEffect = child("clearEffect");
  bool canShowBossPopup = true;
  bool up_ = false;
};

}  // namespace tolvane
