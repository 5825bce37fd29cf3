#pragma once

#include "runtime/display/Clip.h"

namespace tolvane {

struct SaveData;

/// The map's picture: the stages' icons, the figure that walks between them, and the four pages.
class Island : public Clip {
 public:
  static constexpr int lastPage = 3;
  static constexpr int pageOf(int stageIndex) { return stageIndex / 4; }

  using Clip::Clip;

  /// Marks each stage as cleared, open or locked.
  void showProgress(const SaveData& save);
  bool isLocked(int stageIndex) const;
  Clip& tapArea(int stageIndex) const;

  /// Puts the marker and the figure on a stage, and shows its page, all at once.
  void standAt(int stageIndex);
  /// The marker jumps there and the figure walks after it. The page stays.
  void gotoCurrentStage(int stageIndex);

  int currentPage() const { return currentPage_; }
  /// False while a page is moving, and beyond either end.
  bool turnTo(int page);

 private:
  Clip& icon(int stageIndex) const;

  Clip& mapBreads = child("mapBreads");
  Clip& arrow = child("arrow");
  int currentPage_ = 0;
  Tween breadMoveTween;
  Tween pageMoveTween;
};

}  // namespace tolvane
