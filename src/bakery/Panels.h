#pragma once

#include "runtime/display/Clip.h"

namespace tolvane {

class IncreaseScene;

/// Opens and closes the settings and the breads' status over the bakery.
class Panels {
 public:
  explicit Panels(IncreaseScene& scene);

  void start(Listeners& listeners);

 private:
  void openSettings();
  void closeSettings();
  void openStatus();
  void closeStatus();

  IncreaseScene& scene_;
  Tween settingsSlide_;
  Tween statusSlide_;
};

}  // namespace tolvane
