#pragma once

#include "runtime/display/Clip.h"
#include "runtime/time/Timers.h"
#include "services/HouseAdDriver.h"

namespace tolvane {

using AdZengamen = HouseAdDriver;

/// The full-screen ad over the title: a framed page with a close button.
class Zengamen : public Clip {
 public:
  /// Kinds 0 and 1 have the first frame around the page, any other kind the second.
  Zengamen(Main& oya, int kind);

  void _start();
  /// Closes it and tells `Main`.
  void call_zengamen_stop();
  /// Takes it out of the way, if it is up, without telling `Main`.
  void dismiss();

  AdZengamen adZengamen;

 private:
  /// Over the whole run; a failure is final.
  enum class Stat { NeverShown, Shown, Failed };

  void _complete();
  void _error();
  void onTimeOut();
  void park();
  void takeDown();

  Main& oya;
  Clip& loading = child("loading");
  Clip& ad_waku = child("ad_waku");
  Stat stat = Stat::NeverShown;
  Timer timer;
  Subscription closing_;
};

}  // namespace tolvane
