#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/BattlePart.h"
#include "battle/Bread.h"
#include "shell/Balance.h"

namespace tolvane {

class Enemy;

/// The units and how they move: in a loose spiral round the leader marker, or all at one target.
class Swarm : BattlePart {
 public:
  using BattlePart::BattlePart;

  /// Brings the saved party and the leader marker onto the field.
  void start();
  /// One step of the units, and then of the marker toward `target`.
  void move(Point target);
  /// Scatters the units over the arena, which has become the scene's field.
  void setBreadPositionOnStage();

  /// Gives every slot of the formation a new random offset.
  void drawBreadsPosition();
  /// Holds units back at random, so that they set off one after another.
  void setBreadStartDelay();
  /// Ends a lock-on, with a last step round its target.
  void removeRockOnEnemy();

  /// Takes the units' bounds for all the contact tests of a frame.
  void measure();
  /// On the screen, in the order of `breads`, as of the last `measure`.
  const std::vector<Rect>& bodies() const { return bodies_; }
  bool touches(const DisplayObject& object) const;

  /// A unit's index is its slot. Bites take from the end.
  std::vector<std::shared_ptr<Bread>> breads;
  std::shared_ptr<Clip> leaderBread;
  /// What all units rush at, if anything.
  Enemy* rockonEnemy = nullptr;

 private:
  template <class T>
  using PerSlot = std::array<T, Balance::totalMyBread>;

  void addBread(int breadNumber);
  void setRandomFront();
  /// Lifts the first few units and the marker over the foes. The rest stay behind them, or a full
  /// swarm would bury its foe and the foe's gauge.
  void raiseFrontRank(int units);
  void moveLeaderBread(Point target);
  void moveBread(Point centre);
  void walkToSlot(Bread& bread, Point slot);
  void moveToRockOnEnemy(const Enemy& target);
  void breadJump(Bread& bread);
  /// The hop of a unit that has arrived.
  void moveWaitingBread(Bread& bread) { breadJump(bread); }

  /// Each coordinate in [0, 1).
  PerSlot<Point> breadsPosition{};
  /// The holds on each slot. Its unit stands still until it has shaken them all off.
  PerSlot<int> delayBread{};
  std::vector<Rect> bodies_;
};

}  // namespace tolvane
