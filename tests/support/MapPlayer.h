#pragma once

#include <map>
#include <string>

#include "drive/Harness.h"

namespace tolvane {

/// Uses the live stage map as a person would: it looks, touches and waits. What it cannot reach
/// throws.
class MapPlayer {
 public:
  /// How many breads of each kind.
  using Party = std::map<int, int>;

  explicit MapPlayer(Harness& game) : game_(game) {}

  /// Taps, and waits for the slide that follows.
  void tapAndSettle(std::string_view path);

  /// Turns to the stage's page.
  void turnTo(int stageIndex);
  /// Turns to the stage and raises its board.
  void openStage(int stageIndex);
  /// From the board.
  void openPicker() { tapAndSettle("stageDetail.startButton"); }
  /// What the picker shows.
  int picked(int kind);
  /// Sets every kind that is on offer; one that `party` does not name stays at home.
  void pick(const Party& party);
  /// As many as can go, the highest kinds first.
  Party strongestParty();
  /// Starts from the picker, and waits until the battle takes touches.
  void depart();

  /// All of the above.
  void enterStage(int stageIndex, const Party& party);
  void enterStage(int stageIndex) { enterStage(stageIndex, strongestParty()); }

  /// From the map: opens the book, turns to the entry and opens it.
  void openEntry(int stageIndex);

 private:
  void holdUntilPicked(const std::string& button, int kind, int count);

  Harness& game_;
};

}  // namespace tolvane
