#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bakery/Pages.h"
#include "drive/Harness.h"
#include "shell/save/SaveData.h"

namespace tolvane {

/// Works the live bakery as a person would: it looks at the screen, and does nothing but touch it
/// and wait. A control that stays out of reach throws. A `kind` is a filled kind, 1 to 9.
class BakeryPlayer {
 public:
  explicit BakeryPlayer(Harness& game) : game_(game) {}

  /// The path of a kind's button in the kitchen.
  static std::string buttonOf(int kind);

  /// Does what the tutorial asks for next, once, or waits a moment if it asks for nothing.
  void followPointer();
  /// Follows the tutorial until `done`, or until it has asked for the stage map.
  void followTutorial(const std::function<bool()>& done = [] { return false; });
  /// Closes the cards and alerts that greet a return from battle, and sits out any reveal.
  void readNews();

  void turnTo(Page page);
  /// Harvests all, and waits for the flour.
  void harvest();
  /// Stops early when the oven refuses. Gives the number baked.
  int bake(int count);
  /// Starts a batch of `count`, or of as many as the picker allows. Declines to write a review.
  void process(int kind, int count);
  bool isDone(int kind);
  /// Waits for the kind's batch, and takes it.
  void collect(int kind);
  /// Buys one level. False when the money does not suffice, or at the top level.
  bool levelUp(int kind);
  /// Asks for the stage map.
  void depart();

  // The steps of `process` and `levelUp`.
  void openPopup(int kind);
  /// Dials the open pop-up's picker up to `count`.
  void dial(int count);

 private:
  bool reachable(std::string_view path) { return game_.pointOf(path).has_value(); }
  void tapWhenReachable(std::string_view path);
  DisplayObject* pointedAt();
  SaveData& save();

  Harness& game_;
};

}  // namespace tolvane
