/*
 * Plays an interstitial between two scenes behind a curtain. interLoadPlay checks the conditions,
 * starts the curtain and subscribes cm_loop, which from then on moves the phases forward on each
 * tick: closing, a pause, the advert, another pause, opening. When interLoadPlay returns false, no
 * curtain has been started.
 */
#include "shell/Interstitial.h"

#include "runtime/device/Clock.h"
#include "services/VideoRewardsPlusAdxOnly.h"
#include "shell/Curtain.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

/// The frames of quiet on either side of the advert.
constexpr int pauseFrames = 20;
/// Whoever has cleared this stage has settled in, however short their play.
constexpr int settledInStage = 3;

std::shared_ptr<Clip> makeCurtain(Stage& stage) {
  auto made = stage.make("InterLoadMC");
  made->name = "interLoadMC";
  // The curtain is kept and played again, so its effect is wound back whenever it reaches the end.
  made->onFrame(made->totalFrames(),
                [&effect = made->child("_mc._effectMC")] { effect.gotoAndStop(1); });
  return made;
}

}  // namespace

Interstitial::Interstitial(Main& main, Clip& loading)
    : main_(main),
      loading_(loading),
      frameHandler_(main.stage().tick, [this] { cm_loop(); }),
      kidouTime(main.stage().device().clock.wall()) {}

bool Interstitial::interLoadPlay() {
  if (!checkInterConditions()) return false;
  if (!interLoadMC) interLoadMC = makeCurtain(main_.stage());
  main_.addChild(interLoadMC).gotoAndPlay(curtain::closing);
  main_.blackObiDisplay();
  enter(Phase::Closing);
  frameHandler_.subscribe();
  return true;
}

bool Interstitial::checkInterConditions() {
  const VideoRewardsPlusAdxOnly& ads = *main_.videoRewards;
  if (!ads.isAdAvailable_Inter() || !ads.isAdTiming_Inter()) return false;
  // Skipping this on the early return loses no time, since the next update counts from the last
  // one.
  timeUpdate();
  const SaveData& save = main_.so.data;
  return save.interTimeNum >= Main::MINASI_HAMARI.count() || save.releaseStages[settledInStage];
}

void Interstitial::timeUpdate() {
  const auto now = main_.stage().device().clock.wall();
  // Moving the starting point along counts each span once: updates at 60 s and 90 s add 60 s and
  // 30 s.
  main_.so.data.interTimeNum += static_cast<double>((now - std::exchange(kidouTime, now)).count());
}

void Interstitial::cm_loop() {
  // A suspension freezes both the phase and the count.
  if (main_.chudanFlg) return;
  if (cmStat == Phase::Closing) {
    if (interLoadMC->currentFrame() < curtain::shut) return;
    interLoadMC->gotoAndStop(curtain::held);
    loading_.gotoAndPlay(curtain::almostShut);
    loading_.visible = true;
    enter(Phase::BeforeAdvert);
  }
  // The count stands still while an ad is up, so the second pause begins after it. The tick that
  // shuts the curtain already counts as the first of the 20.
  if (main_.videoRewards->isVideoPlaying() || ++cmCnt < pauseFrames) return;

  if (cmStat == Phase::BeforeAdvert) {
    // Entered before the request, which may show nothing; the second pause then simply runs and
    // the curtain opens.
    enter(Phase::AfterAdvert);
    main_.videoRewards->sceneChangeInterDisp();
  } else {
    interLoadMC->gotoAndPlay(curtain::opening);
    frameHandler_.unsubscribe();
  }
}

void Interstitial::enter(Phase phase) {
  cmStat = phase;
  cmCnt = 0;
}

}  // namespace tolvane
