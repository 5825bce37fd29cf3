/*
 * Fills the text tables from the library, one named text for each, and draws random lines from a
 * table used as a pool.
 */
#include "shell/TextTables.h"

#include "runtime/assets/Library.h"
#include "runtime/core/Random.h"

namespace tolvane {

void TextTables::setBreadText(const Library& library) {
  alertTextArray = library.lines("alertText");
  bossNameTextArray = library.lines("bossNameText");
  bossBattleNameTextArray = library.lines("bossBattleNameText");
  stageTitleTextArray = library.lines("stageTitleText");
  stageDetailTextArray = library.lines("stageDetailText");
  missionTextArray = library.lines("missionText");
  breadText0Array = library.lines("breadText0");
  breadText1Array = library.lines("breadText1");
  tutorialTextArray = library.lines("tutorialText");
  picturebookArray = library.lines("picturebookText");
  breadDetailTextArray = library.lines("breadDetailText");
}

const std::string& randomLine(const TextTable& pool, Random& random) {
  // The pool needs at least two entries: four give a bound of 3, while an empty one would wrap the
  // unsigned size.
  return pool.at(random.below(pool.size() - 1));
}

}  // namespace tolvane
