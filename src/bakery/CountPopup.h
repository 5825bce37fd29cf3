#pragma once

#include "bakery/Counter.h"
#include "bakery/LevelUpView.h"
#include "shell/ui/Slide.h"

namespace tolvane {

/// Asks how many basic breads go into a batch, below the level-up panel of the batch's kind.
class CountPopup : public Clip, private Counter::Owner {
 public:
  using Clip::Clip;

  void _ini(Main& main);
  void _remove();

  /// Fills it for a filled kind, with a count of 0, and slides it in.
  void open(int kind);
  void close();
  int count() const { return counter.count; }

  Clip& cancelButton = child("cancelButton");
  Clip& decideButton = child("decideButton");

 private:
  void changeCounter(const Counter& picker) override;

  Counter& counter = child<Counter>("counter");
  LevelUpView& levelUpView = child<LevelUpView>("levelUpView");
  Main* main_ = nullptr;
  int kind_ = 1;
  Slide slide_{};
  Tween boundTween;
};

}  // namespace tolvane
