#pragma once

namespace tolvane {

/// The bakery's steps, by their line in the tutorial's texts.
enum class TutorialStep {
  Bake = 0,
  GoToKitchen = 1,
  PickJam = 2,
  Collect = 3,
  Depart = 4,
  Harvest = 9,
  Wait = 10,
  Collected = 11,
  WrongCount = 12,
};

/// The tutorial's batch, which is all that a new game has flour for.
inline constexpr int tutorialBatch = 25;

}  // namespace tolvane
