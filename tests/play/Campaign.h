#pragma once

#include <ostream>

#include "shell/save/SaveData.h"
#include "support/BakeryPlayer.h"
#include "support/BattlePlayer.h"
#include "support/MapPlayer.h"
#include "support/StoryReader.h"

namespace tolvane {

/// Plays the whole game as a sensible person would. It touches the screen, waits, and closes the
/// game to come back later; of the save it reads only what the screen shows too.
class Campaign {
 public:
  /// What it took to beat one stage.
  struct Effort {
    int visits = 0;
    int breadsLost = 0;
    Duration inBattle{};
    /// Times that the game was closed, for wheat to grow or for a batch to be filled.
    int breaks = 0;
  };

  explicit Campaign(Harness& game) : game_(game) {}

  /// From a first launch to the end of the bakery's tutorial, which leaves it on the map.
  void begin();
  /// Bakes, fills, levels and fights until the stage's boss is beaten, or `mostVisits` have not
  /// sufficed. True once the winning battle's result is closed.
  bool conquer(int stageIndex, int mostVisits);
  /// From the last result, through the ending, to the map.
  void watchEnding() { reader_.readToEnd(); }

  /// A table of the efforts so far, and the totals.
  friend std::ostream& operator<<(std::ostream& out, const Campaign& campaign);

 private:
  const SaveData& save() const;
  int newestKind() const;
  int filledBreads() const;

  void prepareParty(int size, Effort& effort);
  void comeBackAfter(std::chrono::milliseconds time, Effort& effort);
  void enterBakery();
  bool fight(Effort& effort);

  Harness& game_;
  StoryReader reader_{game_};
  BakeryPlayer baker_{game_};
  MapPlayer traveller_{game_};
  BattlePlayer fighter_{game_};
  Balance::PerStage<Effort> efforts_{};
  std::chrono::milliseconds away_{};
};

}  // namespace tolvane
