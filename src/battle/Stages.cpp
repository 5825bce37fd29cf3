/*
 * Holds the fixed values of the fifteen stages in one table, which StageDefinition::of reads by an
 * index from 0. Every row lays out ten bags in all, and their weight shifts toward the heavy ones:
 * 4, 4 and 2 in the sixth row make 40 + 80 + 60 = 180 g. A boss brings five times the money of an
 * enemy of its stage, as with 30 and 150 in the first row.
 */
#include "battle/Stages.h"

#include "shell/Balance.h"

namespace tolvane {
namespace {

// Members are filled in order, so the last row has to write !placed before it can set warps; rows
// that stop earlier keep the defaults.
constexpr bool placed = true;
constexpr bool warps = true;

// clang-format off
constexpr Balance::PerStage<StageDefinition> stages{{
  //                                 bags        enemy                 boss                  unlocks
  {"First",    Music::Stage1and7,  {10, 0, 0}, { 100, 1, 60,    30}, {120,  1, 144,   150}, 2, placed},
  {"Second",   Music::Stage2and12, {10, 0, 0}, { 250, 1, 48,    50}, {150,  1,  84,   250}, 3},
  {"Third",    Music::Stage3and10, {10, 0, 0}, { 350, 2, 36,    80}, {200,  1,  60,   400}, 0},
  {"Fourth",   Music::Stage4,      { 7, 3, 0}, { 500, 2, 30,   150}, {280,  1,  60,   750}, 4},
  {"Fifth",    Music::Stage5and11, { 5, 5, 0}, { 750, 2, 28,   250}, {300,  2,  50,  1250}, 0},
  {"Sixth",    Music::Stage6and9,  { 4, 4, 2}, { 950, 3, 26,   400}, {310,  2,  50,  2000}, 5},
  {"Seventh",  Music::Stage1and7,  { 3, 4, 3}, {1100, 3, 24,   700}, {320,  4,  50,  3500}, 0},
  {"Eighth",   Music::Stage8,      { 2, 5, 3}, {1400, 4, 28,  1000}, {335,  5,  40,  5000}, 6},
  {"Nine",     Music::Stage6and9,  { 2, 4, 4}, {1800, 4, 24,  1500}, {340,  6,  40,  7500}, 0},
  {"Ten",      Music::Stage3and10, { 2, 3, 5}, {3000, 5, 27,  2000}, {355,  7,  40, 10000}, 7},
  {"Eleven",   Music::Stage5and11, { 1, 4, 5}, {3500, 5, 24,  4500}, {360,  8,  40, 22500}, 8},
  {"Twelve",   Music::Stage2and12, { 1, 3, 6}, {4500, 6, 26,  7000}, {370,  9,  40, 35000}, 0},
  {"Thirteen", Music::Stage13,     { 1, 2, 7}, {5500, 6, 25,  9000}, {385,  9,  40, 45000}, 9},
  {"Fourteen", Music::Stage14,     { 1, 1, 8}, {6500, 6, 24, 12000}, {390, 10,  40, 60000}, 0},
  {"Fifteen",  Music::Stage15,     { 0, 2, 8}, {7000, 7, 24, 18000}, {400, 10,  36, 90000}, 0, !placed, warps},
}};
// clang-format on

}  // namespace

const StageDefinition& StageDefinition::of(int stageIndex) {
  return stages.at(stageIndex);
}

}  // namespace tolvane
