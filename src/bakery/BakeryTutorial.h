#pragma once

#include "bakery/TutorialStep.h"
#include "shell/ui/TutorialGuide.h"

namespace tolvane {

class IncreaseScene;

/// The tutorial's steps outside the kitchen, which has a card of its own.
class BakeryTutorial {
 public:
  explicit BakeryTutorial(IncreaseScene& scene);

  /// Shows the step that the saved breads call for, so a first run can be broken off anywhere.
  void resume();
  void show(TutorialStep step);
  /// Clears the view of the trays; the dimmer and the pointer stay.
  void moveCardAway() { card_.view.y = TutorialGuide::parkedY; }
  /// Leaves the dimmer to the caller.
  void close();

 private:
  void showHarvestStep();

  IncreaseScene& scene_;
  TutorialGuide card_;
  /// The card's picture of the wheat field's tab.
  Clip& harvestPicture_ = card_.view.child("harvestButton");
  Subscription closeTap_;
};

}  // namespace tolvane
