#pragma once

#include <memory>
#include <optional>

#include "runtime/time/FrameHandler.h"
#include "shell/Interstitial.h"
#include "shell/SceneTable.h"

namespace tolvane {

class Suspension;

/// Changes scenes: closes the curtain, swaps them behind it, waits for a steady frame rate, and
/// opens it on the new scene.
class SceneSwitcher {
 public:
  SceneSwitcher(Main& main, SceneTable scenes, const Suspension& suspension);

  /// A request during a switch starts it afresh, and the later target wins.
  void toScene(SceneId target);

  Scene* current() const { return targetScene.get(); }
  bool pending() const { return frameHandler_.subscribed(); }

 private:
  void fpsCheck();
  void swapScenes();
  void beforeSceneDelete();
  void targetSceneCreate();
  void startSettleWindow();
  bool hasSettled();
  void openCurtain();

  Main& main_;
  SceneTable scenes_;
  const Suspension& suspension_;
  Clip& loading;
  Clip* monitor_ = nullptr;
  Interstitial interstitial_;
  FrameHandler frameHandler_;

  SceneId targetClass{};
  std::shared_ptr<Scene> targetScene;
  bool onTitle_ = false;
  /// By `Suspension::runningTime`. Empty until this switch has swapped.
  std::optional<Duration> swappedAt_;
  int fpsCnt = 0;
  Duration fpsCheckTime{};
};

}  // namespace tolvane
