#pragma once

#include <vector>

#include "battle/BattlePart.h"
#include "battle/Enemy.h"

namespace tolvane {

/// The field's five enemies: their strength, their places, and their return after a kill.
class FieldEnemies : BattlePart {
 public:
  using BattlePart::BattlePart;

  void start();
  /// Fades a killed enemy in at a new place, unless the swarm is on its way to the arena.
  void startAddEnemy(Enemy& enemy);
  void removeAllEnemy();

  /// Those that take part now. The field owns them.
  std::vector<Enemy*> enemys;

 private:
  void finishAddEnemy(Enemy& enemy);
  void setEnemyMaxHP(Enemy& enemy) const;
  void setRandomPosition(Enemy& enemy) const;
};

}  // namespace tolvane
