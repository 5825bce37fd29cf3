#pragma once

#include <functional>

#include "runtime/display/Clip.h"

namespace tolvane {

class IncreaseScene;

/// Announces what a first clear has opened: the next stage, and then a new kind of bread.
class Alerts {
 public:
  explicit Alerts(IncreaseScene& scene);

  void start(Listeners& listeners);
  /// Takes the oldest cleared stage off its queue, and names the one after it.
  void setNewStageAlertView();
  /// Names the oldest kind that the kitchen has yet to reveal, if any, and then leads there.
  void setNewBreadAlertView();

 private:
  void startShowNewStageAlertView();
  void startShowNewbreadAlertview();
  void startCloseNewStagealertView();
  void startCloseNewBreadAlertView();
  void finishCloseNewStageAlertView() { setNewBreadAlertView(); }
  void finishCloseNewBreadAlertView();
  void open(Clip& alert);
  void close(Clip& alert, std::function<void()> next);

  IncreaseScene& scene_;
  Tween slide_;
};

}  // namespace tolvane
