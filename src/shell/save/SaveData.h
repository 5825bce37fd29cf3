#pragma once

#include <cstdint>
#include <vector>

#include "runtime/storage/Value.h"
#include "shell/Balance.h"

namespace tolvane {

/// The player's progress: a field for each key of the save object.
///
/// Whatever the file held, a field read from it lies in its range, so a kind, a level or a stage
/// taken from here can index any table. A change reaches storage with the next flush.
struct SaveData {
  template <class T>
  using PerStage = Balance::PerStage<T>;
  template <class T>
  using PerKind = Balance::PerKind<T>;

  /// 0 until the first-run defaults have been written.
  int ini = 0;
  /// 1 once the installation has been reported.
  int install = 0;
  /// The Unix second of the last suspension or exit, or 0.
  std::int64_t lastAppData = 0;
  /// The milliseconds of play that count toward the first interstitial.
  double interTimeNum = 0;
  int startTimeStamp = 0;
  int totalPlayingTime = 0;

  int flour = 0;
  int money = 0;
  int wheatCount = 0;
  /// Unix milliseconds.
  double lastWheatGrowTime = 0;
  int totalBakedBreadCount = 0;

  /// The party: the kind of each of its breads.
  std::vector<int> myBreads;
  /// The party counts as stock too.
  PerKind<int> stockBreads{};
  PerKind<bool> releaseBreads{};
  // These three are indexed by kind − 1, and their last entry is unused.
  PerKind<int> cookingBreads{};
  /// The Unix second at which the batch is done, or 0.
  PerKind<double> cookWaitingTimes{};
  PerKind<int> breadLevels{};

  int lastSelectedStage = 0;
  /// The stage has been cleared.
  PerStage<bool> releaseStages{};
  PerStage<bool> everGoStages{};
  PerStage<int> missionPassage{};
  PerStage<bool> missionClear{};
  PerStage<double> bossHP{};
  /// Kind − 1 of each unlocked kind that the bakery has yet to reveal, oldest first.
  std::vector<int> releaseAnimation;
  /// Each cleared stage that the bakery has yet to announce, oldest first.
  std::vector<int> releaseStageAnimation;

  // What the player has seen.
  bool op = false;
  bool ed = false;
  bool tutorial = false;
  bool tutorialStock = false;
  bool tutorialItem0 = false;
  bool tutorialItem1 = false;
  bool tutorialFlour = false;
  bool tutorialMoney = false;
  bool bossTutorial = false;
  bool finishTutorial = false;
  bool inductionReview = false;
  bool pushFlg = false;

  /// Muted.
  bool soundNg = false;
  bool pushNg = false;
  bool pushAlert = false;

  /// The one place where a missing key, a short list or a value out of range becomes a safe value.
  static SaveData readFrom(const Object& object);
  /// Writes the keys that differ from `before`, and leaves the others as they are, or absent.
  void writeChanges(const SaveData& before, Object& object) const;
  /// The keys of a new game.
  static Object firstRunDefaults();

  bool operator==(const SaveData&) const = default;
};

}  // namespace tolvane
