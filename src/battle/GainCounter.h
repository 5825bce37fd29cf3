#pragma once

#include <string_view>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace tolvane {

class Main;

/// A counter at the top of the screen, of the flour or the money gained in this battle.
class GainCounter : public Clip {
 public:
  /// How long a gain is shown.
  static constexpr Duration showTime = 2s;

  /// Hangs it from the top of the visible area.
  void _ini(const Main& main);
  /// Drops into view for that long, and goes back.
  void startDownLabelWithSecond(Duration second);
  /// Adds to the total, and shows the amount for a moment.
  void gain(int amount);
  /// Moves the figure a step toward the total, and all the way once it is within `snap`.
  void roll(int step, int snap);
  void skipRoll() { roll(total_, 0); }

 protected:
  GainCounter(Stage& stage, const Symbol& symbol, std::string_view labelName, const char* unit)
      : Clip(stage, symbol), label_(child<TextField>(labelName)), unit_(unit) {}

 private:
  void startAlert(int amount);
  void finishAlert() { alertView.visible = false; }

  TextField& label_;
  const char* unit_;
  Clip& alertView = child("alertView");
  TextField& increaseCount = alertView.child<TextField>("increaseCount");
  const double alertPositionY = alertView.y;
  double restingY_ = 0;
  /// The save's caps do not apply to it.
  int total_ = 0;
  int shown_ = 0;
};

class FlourCount : public GainCounter {
 public:
  FlourCount(Stage& stage, const Symbol& symbol)
      : GainCounter(stage, symbol, "flourCountLabel", "ｇ") {}
};

class MoneyCount : public GainCounter {
 public:
  MoneyCount(Stage& stage, const Symbol& symbol) : GainCounter(stage, symbol, "moneyText", "円") {}
};

}  // namespace tolvane
