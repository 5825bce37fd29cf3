#pragma once

#include <array>
#include <string_view>

#include "shell/sound/Music.h"

namespace tolvane {

/// All that sets one stage apart from the others. Its mission and its boss's HP are in `Balance`.
struct StageDefinition {
  struct EnemyValues {
    int hp;
    /// The units that one bite takes.
    int bite;
    /// The frames between two bites, before the crowd on it slows it down.
    int interval;
    int money;
  };
  struct BossValues {
    int flour;
    int bite;
    /// The rhythm of both its bite and its falling weapon.
    int interval;
    int money;
  };

  /// Begins the names of the stage's field and arena.
  std::string_view word;
  Music music;
  /// How many bags hold 10, 20 and 30 g.
  std::array<int, 3> bags;
  EnemyValues enemy;
  BossValues boss;
  /// The bread kind that the first clear unlocks, or 0.
  int unlocks;
  /// The first enemies stand where the field has them, not at random.
  bool placedEnemies = false;
  /// The boss vanishes and appears instead of gliding.
  bool bossWarps = false;

  static const StageDefinition& of(int stageIndex);
};

}  // namespace tolvane
