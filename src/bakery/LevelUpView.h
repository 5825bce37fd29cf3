#pragma once

#include <optional>

#include "runtime/display/Clip.h"

namespace tolvane {

class Main;

/// Shows a filled kind's level and attack, and sells its next level.
class LevelUpView : public Clip {
 public:
  using Clip::Clip;

  void _ini(Main& main);
  void _remove() { tap_.cancel(); }
  /// Takes kind − 1.
  void setAllText(int index);

  /// Frame k shows kind k.
  Clip& breadNameList = child("breadNameList");

 private:
  int level() const;
  /// Nothing at the top level.
  std::optional<int> price() const;
  bool tooDear() const;
  void setButtonStatus();
  void onLevelUpButton();

  Clip& levelUpButton = child("levelUpButton");
  Main* main_ = nullptr;
  /// Kind − 1.
  int breadNumber = 0;
  /// Just after a purchase, so that a double tap buys one level.
  bool locked_ = false;
  Subscription tap_;
};

}  // namespace tolvane
