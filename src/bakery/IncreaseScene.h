#pragma once

#include <array>

#include "bakery/Alerts.h"
#include "bakery/BakeryTutorial.h"
#include "bakery/Oven.h"
#include "bakery/Pages.h"
#include "bakery/Panels.h"
#include "shell/Scene.h"

namespace tolvane {

class HarvestScene;
class OptionView;
class PowerUpScene;
class breadsDetailView;

/// The bakery, the game's home: a wheat field, an oven and a kitchen side by side. It keeps the
/// frame loop, the stacking order, the dimmer and the labels that its units and pages share.
class IncreaseScene final : public Scene {
 public:
  explicit IncreaseScene(Main& owner);

  Page page() const { return pages.page(); }

  /// Puts the dimmer over everything, which keeps touches from it.
  void dim(double darkness);
  void setOverlay();
  void resetOverlay();
  /// Restores the usual stacking order.
  void frontImportantObject();

  // Each of these shows what the save holds now.
  void setFlourMater();
  void setAllLabel();
  void setTotalFlourLabel();
  void setNormalBreadCountLabel();
  void setMoneyText();
  void setDetailStates();

  void removeAllBreadOnBox() { oven_.removeAllBreadOnBox(); }
  void showTutorialView(TutorialStep step) { tutorial_.show(step); }
  void moveTutorialCardAway() { tutorial_.moveCardAway(); }
  void closeTutorialView() { tutorial_.close(); }

  /// False only keeps a swipe from starting.
  bool canMovePage = true;
  /// False keeps the figures quiet.
  bool canShowFukidashi = true;

  HarvestScene& harvestScene;
  PowerUpScene& powerUpScene;
  breadsDetailView& breadDetailView;
  OptionView& optionView;
  Clip& backgroundForIncrease = child("backgroundForIncrease");
  /// The oven.
  Clip& production = child("production");
  /// Holds the figures and their balloons.
  Clip& breadAria = child("breadAria");
  Clip& flourMater = child("flourMater");
  Clip& normalBreadCountLabel = child("normalBreadCountLabel");
  // The three tabs, and the right and the left arrow.
  Clip& harvestButton = child("harvestButton");
  Clip& productButton = child("productButton");
  Clip& processButton = child("processButton");
  Clip& selectedButtonMark = child("selectedButtonMark");
  Clip& doubleArrow0 = child("doubleArrow0");
  Clip& doubleArrow1 = child("doubleArrow1");
  /// Leads to the stage map.
  Clip& publishButton = child("publishButton");
  Clip& settingButton = child("settingButton");
  Clip& myAppButton = child("myAppButton");
  Clip& overlay = child("overlay");
  Clip& newStageAlertView = child("newStageAlertView");
  Clip& newBreadAlertView = child("newBreadAlertView");

  Pages pages{*this};
  Alerts alerts{*this};

 private:
  void onStart() override;
  void onRemove() override;
  void enterFrame();
  void greet();
  void depart();
  void openAppWall();
  std::array<Clip*, 2> flourGauges() const;

  Clip& header = child("header");
  Clip& footer = child("footer");
  Clip& tutorialView = child("tutorialView");
  Clip& induction = child("induction");
  Oven oven_{*this};
  Panels panels_{*this};
  BakeryTutorial tutorial_{*this};
};

}  // namespace tolvane
