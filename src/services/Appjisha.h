#pragma once

#include "runtime/display/Clip.h"
#include "services/HouseAdDriver.h"

namespace tolvane {

using AdAppJisha = HouseAdDriver;

/// The wall of the maker's other apps. Its page is kept from one opening to the next.
class Appjisha : public Clip {
 public:
  explicit Appjisha(Main& oya);

  void _start();
  /// Closes it and tells `Main`.
  void call_stop();
  /// Takes it out of the way, if it is up, without telling `Main`.
  void dismiss();

  AdAppJisha adZengamen;

 private:
  Main& oya;
  Clip& loading = child("loading");
  Clip& close_btn = child("close_btn");
  Subscription closing_;
};

}  // namespace tolvane
