#pragma once

#include <optional>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "screens/map/Picks.h"
#include "shell/ui/TutorialGuide.h"

namespace tolvane {

class Main;
class StageSelectScene;

/// The party picker. The picks last for one visit of the map, and only its start button saves them.
class Stock2Scene : public Clip {
 public:
  static constexpr int tutorialStep = 8;

  using Clip::Clip;

  void _ini(Main& owner, StageSelectScene& map);
  void _remove() { listeners_.clear(); }
  void enterFrame();
  /// Leaves only the first filled kind within reach; once all of it is picked, the start too.
  void showTutorialView(int number);

 private:
  struct Row {
    Clip& breadIcon;
    Clip& leftButton;
    Clip& rightButton;
    TextField& countText = breadIcon.child<TextField>("countText");
  };
  /// A finger that rests on a + or a −.
  struct Hold {
    int kind;
    int step;
    int onButtonCount = 0;
  };

  void bindRow(int kind);
  void bindStepButton(Clip& button, int kind, int step);
  void press(int kind, int step);
  void release(int step);
  void onStartButton();
  void setMyBreadForStock();
  void setIconCount();
  void setLightnessAllButton();
  void coverWithOverlay(double overlayX, double overlayAlpha);

  Main* main = nullptr;
  StageSelectScene* stageSelectScene = nullptr;
  Clip& startButton = child("startButton");
  Clip& totalLabel = child("totalLabel");
  TextField& totalText = totalLabel.child<TextField>("totalText");
  TutorialGuide guide_{*this};
  /// By kind.
  std::vector<Row> rows_;
  Picks picks_;
  std::optional<Hold> hold_;
  bool teaching_ = false;
  Listeners listeners_;
};

}  // namespace tolvane
