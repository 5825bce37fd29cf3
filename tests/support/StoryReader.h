#pragma once

#include "drive/Harness.h"

namespace tolvane {

/// Gets through the stories as a person would: it looks at the screen, and does nothing but touch
/// it and wait. A story that does not go on throws.
class StoryReader {
 public:
  explicit StoryReader(Harness& game) : game_(game) {}

  /// Waits for the story's next pause. Null when the story has asked for another scene instead.
  Clip* awaitPause();
  /// Taps through the live opening or ending, until the curtain has opened on what follows it.
  void readToEnd();
  /// From a first launch to the bakery: the push explanation, both parts and the title between.
  void beginNewGame();
  /// Taps the title, and waits for what follows it.
  void leaveTitle();
  /// Waits until no switch is under way and the curtain has opened.
  void awaitScene();

 private:
  Clip* pausedStory();

  Harness& game_;
};

}  // namespace tolvane
