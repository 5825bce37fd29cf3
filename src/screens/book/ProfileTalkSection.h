#pragma once

#include <cstddef>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "shell/Talks.h"

namespace tolvane {

class BreadDetailView;
class Main;

/// Replays one of a stage's talks, a line to a tap, and shares the line on screen.
class ProfileTalkSection : public Clip {
 public:
  static constexpr int talksPerStage = 3;

  using Clip::Clip;

  void _ini(Main& owner, BreadDetailView& page);
  void _remove() { listeners_.clear(); }
  /// Talk 0 opens the stage, 1 comes before its boss and 2 after.
  void showProfielTalkSection(int stageIndex, int talkNumber);
  void finishTalk();

 private:
  void setCharactorAndSerif(std::size_t lineIndex);
  void onClick(const TouchEvent& tap);
  void onTweetButton();

  Main* main = nullptr;
  BreadDetailView* breadDetailView = nullptr;
  Clip& tweetButton = child("tweetButton");
  Clip& talkBackground = child("talkBackground");
  TextField& speakerName = child<TextField>("speakerName");
  TextField& talkLabel = child<TextField>("talkLabel");
  /// Where the name stands for the speaker on the left.
  const double speakerTextPositionX = speakerName.x;

  Talk talk_;
  std::size_t currentSerifCount = 0;
  std::string rightCharactorName;
  Listeners listeners_;
};

}  // namespace tolvane
