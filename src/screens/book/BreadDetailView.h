#pragma once

#include "runtime/display/Clip.h"

namespace tolvane {

class Main;
class ProfileTalkSection;
class StageSelectScene;

/// An entry of the picture book: a rescued bread's profile, and the three talks of its stage.
class BreadDetailView : public Clip {
 public:
  BreadDetailView(Stage& stage, const Symbol& symbol);

  void _ini(Main& owner, StageSelectScene& stageSelectScene);
  void _remove();
  void setDetailView(int stageIndex);
  void closeTalkView();

 private:
  void startOpenTalkView(int talkNumber);
  void finishOpenTalkView();
  void hideTalkView();

  Main* main = nullptr;
  Clip& overlay = child("overlay");
  Clip& talkView = child("talkView");
  ProfileTalkSection& talkSection;
  /// The stage index of the entry, and the talk chosen.
  int number = 0;
  int onButtonNumber = 0;
  Listeners listeners_;
};

}  // namespace tolvane
