#pragma once

#include <chrono>
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/time/FrameHandler.h"

namespace tolvane {

class Main;

/// The advert between two scenes. A curtain of its own covers the screen for a moment before and
/// after the advert, and lifts off the closed loading curtain.
class Interstitial {
 public:
  Interstitial(Main& main, Clip& loading);

  /// Starts the sequence if an advert is ready and due, and tells whether it did.
  bool interLoadPlay();
  /// From the start until the curtain begins to lift.
  bool _isInterAdPlaying() const { return frameHandler_.subscribed(); }

 private:
  enum class Phase { Closing, BeforeAdvert, AfterAdvert };

  bool checkInterConditions();
  void timeUpdate();
  void cm_loop();
  void enter(Phase phase);

  Main& main_;
  Clip& loading_;
  std::shared_ptr<Clip> interLoadMC;
  FrameHandler frameHandler_;
  Phase cmStat = Phase::Closing;
  int cmCnt = 0;
  /// The wall time up to which the save's `interTimeNum` has counted.
  std::chrono::milliseconds kidouTime;
};

}  // namespace tolvane
