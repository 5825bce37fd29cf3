/*
 * Runs a change of scene as steps on the frame tick. `toScene` ends the old scene, starts the
 * curtain or an advert, and subscribes `fpsCheck`. That waits until the curtain is shut, swaps the
 * scenes once, and opens when the frame rate has settled or the wait has grown too long.
 * `swappedAt_` tells the ticks whether the swap is done, and a new request empties it.
 */
#include "shell/SceneSwitcher.h"

#include "runtime/device/Clock.h"
#include "runtime/device/System.h"
#include "services/VideoRewardsPlusAdxOnly.h"
#include "shell/Curtain.h"
#include "shell/Main.h"
#include "shell/PerformanceMonitor.h"
#include "shell/Scene.h"
#include "shell/Suspension.h"

namespace tolvane {
namespace {

/// The frame rate is steady when this many ticks fit in the window.
constexpr int settleTicks = 5;
// At 24 frames a second, five ticks take about 208 ms, which leaves some slack.
constexpr auto settleWindow = 250ms;
/// A device too slow ever to be steady gets its scene all the same.
constexpr auto longestSettling = 5s;

constexpr double parkedX = -3000;

Clip& addLoadingCurtain(Main& main) {
  Clip& loading = main.addChild(main.stage().make("Loading_5"));
  loading.name = "loading";
  loading.x = parkedX;
  loading.onFrame(curtain::closing, [&loading] { loading.moveTo(stageCentre); });
  loading.onFrame(loading.totalFrames(), [&loading] { loading.x = parkedX; });
  return loading;
}

}  // namespace

SceneSwitcher::SceneSwitcher(Main& main, SceneTable scenes, const Suspension& suspension)
    : main_(main),
      scenes_(std::move(scenes)),
      suspension_(suspension),
      loading(addLoadingCurtain(main)),
      interstitial_(main, loading),
      frameHandler_(main.stage().tick, [this] { fpsCheck(); }) {
  if (Main::debug) monitor_ = &main.addChild(std::make_shared<PerformanceMonitor>(main.stage()));
}

void SceneSwitcher::toScene(SceneId target) {
  targetClass = target;
  swappedAt_.reset();
  if (targetScene) targetScene->_remove();
  main_.dismissOverlayAds();
  main_.setFrameRate(Main::gameFrameRate);
  startSettleWindow();
  frameHandler_.subscribe();

  // `interLoadPlay` stands last because it starts the advert: it must not run when the title is on
  // either side of the change.
  const bool advertised = target != SceneId::Title && !onTitle_ && interstitial_.interLoadPlay();
  loading.gotoAndPlay(curtain::closing);
  loading.visible = !advertised;
  if (advertised) {
    loading.stop();
  } else {
    loading.raise();
    main_.blackObiDisplay();
  }
}

void SceneSwitcher::fpsCheck() {
  const bool covered = loading.currentFrame() >= curtain::shut;
  if (interstitial_._isInterAdPlaying()) {
    if (covered) loading.gotoAndStop(curtain::shut);
    return;
  }
  ++fpsCnt;
  if (!covered) return;
  if (!swappedAt_) swapScenes();
  // `runningTime` leaves out suspensions that have ended, so time in the background does not use
  // up the five seconds.
  if (hasSettled() || suspension_.runningTime() - *swappedAt_ >= longestSettling) openCurtain();
}

void SceneSwitcher::swapScenes() {
  // The old scene goes before the textures are released and the next one is built, so that the
  // switcher does not hold both at once.
  beforeSceneDelete();
  main_.stage().device().system.releaseTextures();
  targetSceneCreate();
  onTitle_ = targetClass == SceneId::Title;
  swappedAt_ = suspension_.runningTime();

  main_.addChild(targetScene);
  // The raises run from bottom to top: the curtain over the new scene, the bars over the curtain,
  // then the monitor.
  loading.raise();
  loading.gotoAndStop(curtain::held);
  main_.blackObiDisplay();
  if (monitor_) monitor_->raise();
}

void SceneSwitcher::beforeSceneDelete() {
  if (targetScene) std::exchange(targetScene, nullptr)->removeFromParent();
}

void SceneSwitcher::targetSceneCreate() {
  targetScene = scenes_.make(targetClass, main_);
}

void SceneSwitcher::startSettleWindow() {
  fpsCnt = 0;
  fpsCheckTime = main_.stage().device().clock.running();
}

bool SceneSwitcher::hasSettled() {
  if (fpsCnt < settleTicks) return false;
  if (main_.stage().device().clock.running() - fpsCheckTime <= settleWindow) return true;
  // Five ticks in 300 ms are too slow, and counting begins again from 0.
  startSettleWindow();
  return false;
}

void SceneSwitcher::openCurtain() {
  // First, since the scene's start may ask for the next switch.
  frameHandler_.unsubscribe();
  loading.play();
  if (onTitle_) main_.greetTitle();
  main_.wakeLeftAdSlots();
  main_.videoRewards->inter_check_flg = true;
  // Last, because a switch begun in `onStart` must find no step left here that would disturb its
  // closing curtain.
  targetScene->_start();
}

}  // namespace tolvane
