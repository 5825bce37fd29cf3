#pragma once

#include <functional>

#include "battle/FieldScene.h"
#include "drive/Harness.h"

namespace tolvane {

/// Plays the live battle as a person would: it looks at the scene, and does nothing but touch the
/// screen and wait. What it cannot reach within ten minutes of the game's time throws.
class BattlePlayer {
 public:
  /// Whether the bags that are nearer than any enemy are picked up first.
  enum class Route { Straight, ByWayOfBags };

  explicit BattlePlayer(Harness& game) : game_(game) {}

  /// Throws when the live scene is no battle.
  FieldScene& battle() const;

  /// Taps through the talk and the mission label.
  void begin();
  /// Leads the marker to a point of the field.
  void steerTo(Point place);
  /// Goes for the nearest enemy, again and again, until `done` or the end of the battle.
  void hunt(const std::function<bool()>& done, Route route = Route::Straight);
  /// Hunts until the boss is on offer, by question or by button. False if the swarm is lost first.
  bool meetMission(Route route = Route::Straight);
  /// Walks to the named bag or item until it has left the field. The boss's offer is put off.
  void fetch(std::string_view name);
  /// Takes the offer, and taps on until the fight has begun.
  void enterArena();
  /// Uses the held item, and rushes at the boss between dodges, until `done` or the end of the
  /// battle.
  void fightBoss(const std::function<bool()>& done = [] { return false; });
  /// Answers the leave question with yes.
  void leave();
  /// Taps on until the result can be closed.
  void awaitResult();
  void closeResult();

  /// All of the above from the first talk to the closed result. True if the boss was beaten.
  bool playStage();

  /// Calls `move` a few times a second, and taps away any card, talk or label, until `done`.
  void playUntil(const std::function<bool()>& done, const std::function<void()>& move = {});

 private:
  bool tapIfReachable(std::string_view path);
  bool dismissPrompt();
  void useItem();
  void attack(const Enemy& target);
  bool hasReached(Point place) const;
  void walkTo(Point place);
  /// Runs from a weapon that is about to fall on much of the swarm. False if none is.
  bool dodge();
  void holdToward(Point place);
  void lift();

  Harness& game_;
  std::optional<Point> finger_;
};

}  // namespace tolvane
