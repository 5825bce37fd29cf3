#pragma once

#include <deque>
#include <functional>

#include "runtime/display/Clip.h"

namespace tolvane {

/// Tells of each collected batch in turn, on one view.
class CollectAlerts {
 public:
  CollectAlerts(Clip& view, std::function<void()> onClosed);

  void queue(int kind, int count);

 private:
  struct Alert {
    int kind;
    int count;
  };

  void showHead();
  void finishHead();

  Clip& view_;
  std::function<void()> onClosed_;
  /// The head is on the screen.
  std::deque<Alert> alertQueue;
};

}  // namespace tolvane
