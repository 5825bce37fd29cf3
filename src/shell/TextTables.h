#pragma once

#include <string>
#include <vector>

namespace tolvane {

class Library;
class Random;

using TextTable = std::vector<std::string>;

/// The texts of `assets/text/`, by stage index unless said otherwise.
struct TextTables {
  /// The lines of `missionTextArray` that follow the stages' own.
  static constexpr int missionMetLine = 15;
  static constexpr int missionProgressLine = 16;

  TextTable alertTextArray;
  TextTable bossNameTextArray;
  /// The boss's name as a speaker and over its HP.
  TextTable bossBattleNameTextArray;
  TextTable stageTitleTextArray;
  TextTable stageDetailTextArray;
  TextTable missionTextArray;
  /// A pool of cries for lost breads.
  TextTable breadText0Array;
  /// A pool of idle chatter.
  TextTable breadText1Array;
  /// HTML, by tutorial step.
  TextTable tutorialTextArray;
  /// The name of the rescued bread.
  TextTable picturebookArray;
  TextTable breadDetailTextArray;

 protected:
  void setBreadText(const Library& library);
};

/// Any entry but the last, which is the empty one after the file's final line break.
const std::string& randomLine(const TextTable& pool, Random& random);

}  // namespace tolvane
