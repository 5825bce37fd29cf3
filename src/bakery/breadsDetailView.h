#pragma once

#include "runtime/display/Clip.h"

namespace tolvane {

class Main;

/// Lists the level, attack and speed of each unlocked filled kind.
class breadsDetailView : public Clip {
 public:
  using Clip::Clip;

  void _ini(Main& main);
  /// Brings every entry up to date, and hides those of the locked kinds.
  void showReleaseBread();

  /// The tab that opens the panel, and moves with it.
  Clip& detailButton = child("detailButton");
  Clip& closeButton = child("closeButton");

 private:
  void setLevelText(int index);

  Main* main_ = nullptr;
};

}  // namespace tolvane
