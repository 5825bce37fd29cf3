#pragma once

#include <optional>
#include <vector>

#include "runtime/display/Clip.h"

namespace tolvane {

class IncreaseScene;

/// From left to right.
enum class Page { Field = -1, Oven = 0, Kitchen = 1 };

/// Moves the bakery between its pages, by the tabs, the arrows and the swipe.
class Pages {
 public:
  explicit Pages(IncreaseScene& scene) : scene_(scene) {}

  /// Takes where everything stands now as its place on the oven page.
  void start(Listeners& listeners);

  Page page() const { return page_; }
  bool moving() const { return pageMoveTween.isPlaying(); }
  /// Where the status panel waits on this page.
  double statusPanelX() const;

  // Going to the page that is shown settles it again, without a sound.
  void gotoHarvestPage() { goTo(Page::Field); }
  void gotoProductPage() { goTo(Page::Oven); }
  void gotoProcessPage() { goTo(Page::Kitchen); }

 private:
  struct Resting {
    DisplayObject* object;
    double x;
  };

  void goTo(Page target);
  Motion motionToPage() const;
  void enterKitchen();
  void showControls();

  bool keepsItsTouch(const DisplayObject& target) const;
  void press(const TouchEvent& touch);
  void drag(double distance);
  void dragTowardField(double offset);
  void dragTowardKitchen(double offset);
  void release(double distance);

  IncreaseScene& scene_;
  Page page_ = Page::Oven;
  Tween pageMoveTween;
  /// While a swipe is under way.
  std::optional<double> touchStartPointX;

  /// What slides along with the wheat field.
  std::vector<Resting> sliding_;
  double productionStartPositionY = 0;
  double flourMaterStartPositionY = 0;
  double powerUpSceneStartPositionX = 0;
  double breadDetailViewStartPositionX = 0;
};

}  // namespace tolvane
