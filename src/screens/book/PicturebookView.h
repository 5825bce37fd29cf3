#pragma once

#include <optional>

#include "runtime/display/Clip.h"

namespace tolvane {

class Main;
class StageSelectScene;

/// The picture book: an entry for each stage's bread, six to a page.
class PicturebookView : public Clip {
 public:
  using Clip::Clip;

  void _ini(Main& owner, StageSelectScene& map);
  void _remove() { listeners_.clear(); }

 private:
  static constexpr int Max_Page = 3;

  Clip& entryButton(int number) const;
  void fillEntry(int number);
  void onIconButton(int number);
  void bindDrag();
  void movePageLeft() { turnPage(-1); }
  void movePageRight() { turnPage(+1); }
  void turnPage(int step);
  void showPageControls();

  Main* main = nullptr;
  StageSelectScene* stageSelectScene = nullptr;
  Clip& rescureBread = child("rescureBread");
  Clip& leftPageButton = child("leftPageButton");
  Clip& rightPageButton = child("rightPageButton");
  int currentPage = 0;
  double pageDistance0 = 0;
  /// Where a drag began that may still turn a page.
  std::optional<double> touchPositionX;
  Tween pageMoveTween;
  Listeners listeners_;
};

}  // namespace tolvane
