#pragma once

#include <memory>
#include <vector>

#include "battle/BattlePart.h"
#include "battle/Boss.h"

namespace tolvane {

/// What the boss does in its own rhythm, dropping its weapon and moving on, and its collapse.
class BossFight : BattlePart {
 public:
  explicit BossFight(FieldScene& owner);

  void start();
  /// Lets its body and its gauge show the damage of earlier battles, without a sound.
  void showSavedHP();
  void countTowardAction();

  /// Weapons fall in real time, so a halted game has to hold them up by hand.
  void pauseWeapons();
  void resumeWeapons();

  void onBossBeaten();
  void startBossCollapseAnimation();
  bool isBeaten() const { return bosses.empty(); }
  /// The flour that beating it pays.
  int bossFlour() const { return boss_->flourSize; }

  /// The boss, while it stands.
  std::vector<Boss*> bosses;

 private:
  void bossAction();
  void bossAction0();
  void damageBreadsFromBoss(const Clip& marker);
  void attackEffectAfter(Clip& marker);
  void onCompleteBossAction0(Clip& weapon);
  void quakeEffect();
  void bossMove();
  void bossWarp();
  void completeMove();
  /// The warp ends as the glide does.
  void completeWarp() { completeMove(); }
  Point randomPlace() const;
  void finishBossCollapseAnimation();

  /// The arena owns it.
  Boss* boss_ = nullptr;
  const std::shared_ptr<Clip> bossCollapse = make("BossCollapse", "bossCollapse");
  int bossAttackCount = 0;
  bool bossIsMoving = false;
  Tween bossMoveTween;
  /// The weapons on their way down.
  std::vector<Tween> tweenArray;
};

}  // namespace tolvane
