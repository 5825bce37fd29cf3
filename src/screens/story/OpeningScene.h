#pragma once

#include "runtime/display/TextField.h"
#include "shell/Scene.h"

namespace tolvane {

/// Tells how the breads ran away, in two parts. A new player sees the title between them; a replay
/// shows both in a row. `Main::opNumber` says which is wanted. The stories pause by themselves, and
/// are known here only by the frames on which something sounds or ends.
class OpeningScene : public Scene {
 public:
  explicit OpeningScene(Main& owner);

 private:
  void onStart() override;
  void enterFrame();

  void showPushExplanation();
  void onPushAlertViewCloseButton();

  void startStory();
  void startSecondPart();
  void cueFirstPart();
  void cueSecondPart();
  void endFirstPart();
  void endSecondPart();
  bool isReplay() const;

  void onOp1() { playOn(op1); }
  void onOp2() { playOn(op2); }
  void playOn(Clip& story);
  void onSkipButton();

  Clip& op1 = child("op1");
  Clip& op2 = child("op2");
  Clip& skipButton = child("skipButton");
  Clip& overlay = child("overlay");
  Clip& pushAlertView = child("pushAlertView");
  Clip& closeButton = pushAlertView.child("closeButton");
  TextField& pushAlertText = pushAlertView.child<TextField>("pushAlertText");
};

}  // namespace tolvane
