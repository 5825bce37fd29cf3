#pragma once

#include <memory>

#include "runtime/display/Clip.h"

namespace tolvane {

class Main;
class StageSelectScene;

/// The stage board: what awaits in a stage, shown before the party is picked.
class StageDetail : public Clip {
 public:
  using Clip::Clip;

  void _ini(Main& owner, StageSelectScene& stageSelectScene);
  void _remove() { listeners_.clear(); }
  /// Replaces all that the board shows with what belongs to `selectedStage`.
  void setStageBoard();

  int selectedStage = 0;

 private:
  void showTexts();
  void showBoss();
  void showEnemy();
  void showBackground();

  Main* main = nullptr;
  Clip& stageIcon = child("stageIcon");
  Clip& missionBoard = child("missionBoard");
  std::shared_ptr<Clip> bossShadow;
  std::shared_ptr<Clip> sampleEnemy;
  Listeners listeners_;
};

}  // namespace tolvane
