#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace tolvane {

class Main;

/// The records and settings. The scene that holds it slides it in and out, and listens to its
/// `closeButton`.
class OptionView : public Clip {
 public:
  OptionView(Stage& stage, const Symbol& symbol);

  void _ini(Main& main);
  void _remove() { listeners_.clear(); }
  /// The one record that can change while its scene is shown.
  void setTotalBakedBreadLabel();

  Clip& closeButton = child("closeButton");

 private:
  void toggle(bool& setting);
  void showSwitches();
  void replayOpening();
  void replayEnding();

  Clip& soundSettingIcon = child("soundSettingIcon");
  Clip& pushAlertSettingIcon = child("pushAlertSettingIcon");
  Clip& reviewIcon = child("reviewIcon");
  Clip& muteButton = soundSettingIcon.child("muteButton");
  Clip& onoffButton = pushAlertSettingIcon.child("onoffButton");
  Clip& opButton = child("opedButton.opButton");
  Clip& edButton = child("opedButton.edButton");
  TextField& breadKindText = child<TextField>("breadKind.breadKindText");
  TextField& totalBreadText = child<TextField>("totalBakedBread.totalBreadText");
  Main* main_ = nullptr;
  Listeners listeners_;
};

}  // namespace tolvane
