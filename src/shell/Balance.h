#pragma once

#include <array>
#include <chrono>

namespace tolvane {

/// The numbers that the game is tuned by. Bread kind 0 is the basic bread, 1 to 9 the filled ones.
struct Balance {
  static constexpr int totalStages = 15;
  static constexpr int lastStage = totalStages - 1;
  static constexpr int totalBreadKinds = 10;
  static constexpr int totalFilledKinds = totalBreadKinds - 1;
  /// The largest party.
  static constexpr int totalMyBread = 100;

  /// Of each kind.
  static constexpr int MAX_Bread = 999;
  static constexpr int MAX_Flour = 9999;
  static constexpr int MAX_Wheat = 36;
  /// The number of levels, which count from 0.
  static constexpr int MAX_Level = 9;
  static constexpr int topLevel = MAX_Level - 1;
  static constexpr int MAX_Money = 999'999;

  /// The flour that one wheat gives.
  static constexpr int wheatSize = 10;
  static constexpr std::chrono::milliseconds WheatInterval{20'000};

  template <class T>
  using PerStage = std::array<T, totalStages>;
  template <class T>
  using PerKind = std::array<T, totalBreadKinds>;
  /// Indexed by kind − 1.
  template <class T>
  using PerFilledKind = std::array<T, totalFilledKinds>;

  /// The seconds that one bread takes to fill.
  static constexpr PerFilledKind<int> cookingTimes{1, 2, 3, 4, 5, 6, 7, 8, 9};
  static constexpr PerKind<int> breadSpeedValues{10, 5, 5, 5, 6, 6, 6, 7, 7, 8};
  static constexpr PerStage<int> missionNeedCount{1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10};
  static constexpr PerStage<int> bossMAXHPArray{900,   2100,  3900,  5250,  7500,
                                                12000, 18750, 27000, 33000, 37500,
                                                52500, 57000, 63000, 91800, 115800};

  /// The attack power at each level.
  static constexpr PerFilledKind<std::array<int, MAX_Level>> breadLevelValuesArray{{
      {3, 5, 8, 11, 15, 19, 24, 30, 37},
      {5, 8, 11, 15, 19, 24, 30, 37, 45},
      {7, 10, 14, 18, 23, 28, 34, 41, 49},
      {10, 14, 18, 22, 27, 32, 38, 44, 51},
      {13, 17, 21, 26, 31, 36, 42, 48, 55},
      {17, 21, 26, 31, 36, 42, 48, 55, 62},
      {23, 28, 34, 40, 46, 53, 60, 68, 76},
      {29, 35, 41, 47, 54, 61, 69, 77, 86},
      {38, 44, 51, 58, 65, 73, 81, 90, 99},
  }};

  /// The price of going up from each level but the last.
  static constexpr PerFilledKind<std::array<int, MAX_Level - 1>> breadMoneyArray{{
      {260, 660, 1660, 4160, 10410, 26035, 29942, 34435},
      {380, 932, 2257, 5437, 13069, 31386, 75346, 180850},
      {558, 1323, 3083, 7131, 16441, 37854, 87104, 200379},
      {824, 1893, 4245, 9419, 20802, 45844, 100937, 222141},
      {1225, 2733, 5899, 12548, 26511, 55833, 117409, 246719},
      {1842, 4004, 8328, 16976, 34272, 68864, 138048, 276416},
      {2810, 5979, 12000, 23440, 45176, 86474, 164941, 314028},
      {4363, 9133, 17719, 33174, 60993, 111067, 201201, 363442},
      {7626, 16727, 33109, 62596, 115673, 211211, 383180, 692724},
  }};
};

}  // namespace tolvane
