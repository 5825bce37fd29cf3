#pragma once

#include <array>
#include <string_view>

#include "battle/BattlePart.h"

namespace tolvane {

/// What the edges of the screen tell: the size of the swarm, the mission's progress, the boss's
/// name, a banner now and then, and the red glow of danger.
class Hud : BattlePart {
 public:
  using BattlePart::BattlePart;

  /// Moves everything out to the edges of the visible area.
  void start();
  void update();
  /// Puts the boss's header in the place of the field's counters.
  void showBossHeader();
  /// Makes room for the result's close button.
  void hideSwarmGauge();
  void showStageAlert(std::string_view text);
  void showDamageEffect();
  void closeDamageEffect();

 private:
  void setBreadCount();
  void closeStageAlert() { stageAlert.visible = false; }

  TextField& breadCountLabel = child<TextField>("breadCountLabel");
  Clip& hpBarMask = child("breadCount.hpBar.hpBarMask");
  TextField& enemyCountLabel = child<TextField>("enemyCount.enemyCountLabel");
  Clip& stageAlert = child("stageAlert");
  TextField& stageAlertText = stageAlert.child<TextField>("stageAlertText");
  const std::array<Clip*, 4> edges_{&child("damageEffectUp"), &child("damageEffectDown"),
                                    &child("damageEffectLeft"), &child("damageEffectRight")};
  Tween alertSlide_;
};

}  // namespace tolvane
