#pragma once

#include "battle/BattlePart.h"

namespace tolvane {

/// Points from the edge of the view at the nearest enemy, while that is out of sight.
class EnemyPointer : BattlePart {
 public:
  using BattlePart::BattlePart;

  void start();
  void setEnemyMark();

 private:
  Clip& enemyMark = child("enemyMark");
  Clip& fukidashi = enemyMark.child("fukidashi");
};

}  // namespace tolvane
