#pragma once

#include <deque>
#include <memory>

#include "runtime/display/Clip.h"

namespace tolvane {

class Bread;
class IncreaseScene;

/// The oven, and the heap of chattering figures that it throws onto the trays.
class Oven {
 public:
  explicit Oven(IncreaseScene& scene) : scene_(scene) {}

  /// Heaps up the breads that the player has.
  void start(Listeners& listeners);
  void enterFrame();
  void removeAllBreadOnBox();

 private:
  void onClick();
  void bakeBread();
  void onBakeBreadPlay();
  void bakeBreadComplete(const Bread& bread);

  Bread& addFigure();
  Point landingPoint();
  void setMyBreadToStage();
  void setRandomFront();
  void removeBreadOnBox();
  void showFukidashi(const Bread& bread);

  IncreaseScene& scene_;
  /// Oldest first.
  std::deque<std::shared_ptr<Bread>> breads;
  int fukidashiTimerCount = 0;
  double breadRangeX = 0;
  double breadRangeY = 0;
  /// Where a figure leaves the oven.
  Point breadStartPosition;
};

}  // namespace tolvane
