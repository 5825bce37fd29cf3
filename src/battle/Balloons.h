#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "battle/BattlePart.h"
#include "shell/TextTables.h"

namespace tolvane {

/// What the breads say: a cry over the swarm for every loss, and idle chatter, which keeps on the
/// screen and off enemies and other balloons.
class Balloons : BattlePart {
 public:
  explicit Balloons(FieldScene& owner);

  /// Now and then lets a unit chatter; the larger the swarm, the more often.
  void countTowardChatter();
  void showHaiku();

 private:
  std::optional<Point> roomAbove(const DisplayObject& unit) const;
  void showFukidashi(Point place);
  void show(const std::shared_ptr<Clip>& balloon, const TextTable& lines, Point place);
  void closeFukidashi(Clip& balloon, const Motion& opening);
  Rect areaAt(Point place) const;
  bool hidesEnemyAt(Point place) const;

  /// Of an open balloon, round its tip.
  const Rect shape_ = make("Fukidashi")->bounds();
  /// The one that was shown longest ago is first.
  std::deque<std::shared_ptr<Clip>> fukidashiList;
  int fukidashiTimerCount = 0;
};

}  // namespace tolvane
