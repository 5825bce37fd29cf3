#pragma once

#include "runtime/core/Signal.h"
#include "runtime/core/Time.h"
#include "runtime/device/Device.h"
#include "runtime/time/FrameHandler.h"

namespace tolvane {

class Main;

/// Holds the game still in the background and under an advert, and saves it when it may be killed.
class Suspension {
 public:
  explicit Suspension(Main& main);

  void suspend();
  /// Goes on where the game stood, or after a long absence at the title.
  void resume();
  /// On iOS, keeps the screen awake and lets the sound mix with other apps'.
  void claimDevice();

  /// The time since the launch, less the suspensions that have ended.
  Duration runningTime() const;

 private:
  void _exitHandler();
  void stampAndSave();
  bool wasLongAway() const;
  void startOver();

  Main& main_;
  const Device& device_;
  Listeners notices_;
  /// A delayed call can set the frames going again before the game resumes.
  FrameHandler _check_enter_loop;
  Duration suspendedAt_{};
  Duration timeAway_{};
};

}  // namespace tolvane
