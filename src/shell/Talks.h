#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

class Library;

struct TalkLine {
  /// 0 is the one on the right: the boss or the rescued bread. The others stand on the left.
  int speaker = 0;
  std::string text;

  bool fromRight() const { return speaker == 0; }
  /// The effect that goes with the line.
  const char* voice() const { return fromRight() ? "enemyVoice" : "breadVoice"; }
};

/// Who speaks from the left.
inline constexpr std::string_view heroName = "ミルチェ";

/// A line as it is shared: ミルチェ「…」.
inline std::string quotedLine(const std::string& speaker, const std::string& text) {
  return speaker + "「" + text + "」";
}

using Talk = std::vector<TalkLine>;

/// What is said in a stage, in battle and again in the picture book. None of them is empty.
struct Talks {
  Talk start;
  Talk bossBefore;
  Talk bossAfter;

  /// Reads `text/talks/NN.txt`; a fault in it is an `AssetError`.
  static Talks ofStage(const Library& library, int stageIndex);
  static Talks parse(const std::vector<std::string>& lines, const std::string& fileName);
};

}  // namespace tolvane
