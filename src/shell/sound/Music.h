#pragma once

namespace tolvane {

enum class Music {
  /// Asks for no new music: what plays goes on.
  None = 0,
  Field = 1,
  Increase = 2,
  Op1 = 3,
  Op2 = 4,
  Result = 5,
  Stage1and7 = 6,
  Stage2and12 = 7,
  StageSelect = 8,
  BossBattle = 9,
  Lose = 10,
  BossAfter = 11,
  BossClear = 12,
  Stage3and10 = 13,
  Stage4 = 14,
  Stage8 = 15,
  Stage13 = 16,
  Stage14 = 17,
  Stage15 = 18,
  Stage5and11 = 19,
  Stage6and9 = 20,
  Title = 21,
};

}  // namespace tolvane
