#pragma once

#include "shell/Scene.h"

namespace tolvane {

/// Tells how everybody came home. The story runs from the moment that the scene is built, and
/// pauses by itself; it can be skipped from its second showing on.
class EndingScene : public Scene {
 public:
  explicit EndingScene(Main& owner);

 private:
  void onStart() override;
  void enterFrame();
  void onEd();
  void onSkipButton();

  Clip& ed = child("ed");
  Clip& skipButton = child("skipButton");
};

}  // namespace tolvane
