#pragma once

#include <vector>

#include "battle/BattlePart.h"

namespace tolvane {

class Bread;
class Enemy;

/// Who hurts whom: the swarm's damage by contact, and its losses to bites and falling weapons.
class Combat : BattlePart {
 public:
  using BattlePart::BattlePart;

  /// The contact test and the frame step of every enemy, or of the boss.
  void stepEnemies();
  /// Counts toward the next frame in which contact does damage. It runs in every phase.
  void countTowardDamage();

  /// Takes units off the end of the swarm. A barrier absorbs one draw and is gone.
  void damageBreads(const Enemy& biter);
  /// Takes every unit under the weapon, or only its barrier.
  void damageBreadsFromWeapon(const DisplayObject& weapon);

 private:
  void checkContactEnemy(Enemy& enemy, std::size_t number);
  void killEnemy(Enemy& enemy);
  static void removeBread(Bread& bread, Duration delay);
  void decreaseBreadArray(const std::vector<int>& lostKinds);

  int damageDelayCount = 0;
};

}  // namespace tolvane
