/*
 * Sets up interstitials for two networks and carries one at a time from its showing to its close.
 * sceneChangeInterDisp checks suspension and spacing, then playAd_Inter takes the first loaded ad
 * in ticket order, starts the watchdog and suspends the game. The ad's close, or the watchdog,
 * leads to onAdFinished, which reloads the ad and normally resumes the game. showing_ ties these
 * steps together: it is set from the showing until the finish, and events from other ads are
 * ignored.
 */
#include "services/VideoRewardsPlusAdxOnly.h"

#include <algorithm>
#include <exception>

#include "runtime/Stage.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Online.h"
#include "runtime/device/System.h"
#include "services/Appjisha.h"
#include "services/Zengamen.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr auto patienceWithAd = 5s;

/// Prepares the extension for `unit` and, where it is supported, makes the ad.
void setUp(AdExtension& extension, const AdUnit& unit, const std::function<void()>& makeAd) {
  if (unit.key.empty()) return;
  try {
    extension.initialise(unit.key);
    if (!extension.isSupported()) return;
    extension.initialiseAdmob(unit.key);
    makeAd();
  } catch (const std::exception&) {
    // The game goes on without this one ad.
  }
}

}  // namespace

VideoRewardsPlusAdxOnly::VideoRewardsPlusAdxOnly(Main& main)
    : videoNG(*this, main),
      main_(main),
      tickets_(main.stage().random()),
      watchdog_(main.stage().timers(), patienceWithAd, Timer::Repeat::Once,
                [this] { giveUpOnAd(); }) {
  // Without this the last interstitial would seem to lie at time zero, and the first would be due
  // by time at once.
  restartSpacing();
  listeners_ += main.stage().deactivated.listen([this] { watchdog_.stop(); });
  listeners_ += main.stage().activated.listen([this] {
    // `Main` ignores this activation and no other need follow, so the close has to resume.
    videoLeftFlg = false;
    // The watchdog was stopped on leaving, so an ad still up gets a fresh five seconds after the
    // return to report its close.
    if (isVideoPlaying()) watchdog_.start();
  });
}

void VideoRewardsPlusAdxOnly::createNetwork(AdNetwork network, const NetworkSettings& settings) {
  if (network != AdNetwork::Admob && network != AdNetwork::Adx) return;
  // A network without an interstitial key keeps its initial share of -1, which shuts it out of the
  // draw.
  if (!settings.interstitial.key.empty()) tickets_.setShare(network, settings.interstitial.percent);

  AdExtension& extension = main_.stage().device().online.ads();
  // Each setUp catches its own exceptions, so a failed rewarded video does not prevent the
  // interstitial.
  setUp(extension, settings.rewarded, [&] { extension.loadRewardedVideo(settings.rewarded.zone); });
  setUp(extension, settings.interstitial, [&] {
    auto ad = extension.makeInterstitial(
        main_.stage(), settings.interstitial.zone,
        [this, network](InterstitialAd::Event event) { onAdEvent(network, event); });
    if (ad) ad->load();
    interstitials_[network] = std::move(ad);
  });
}

InterstitialAd* VideoRewardsPlusAdxOnly::loadedAd(AdNetwork network) const {
  InterstitialAd* ad = interstitials_[network].get();
  return ad && ad->isLoaded() ? ad : nullptr;
}

bool VideoRewardsPlusAdxOnly::isAdAvailable_Inter() const {
  return std::ranges::any_of(allAdNetworks,
                             [this](AdNetwork network) { return loadedAd(network) != nullptr; });
}

bool VideoRewardsPlusAdxOnly::isAdTiming_Inter() const {
  const bool spaced =
      main_.stage().device().clock.wallSeconds() - last_inter_sec > Main::inter_dips_sec;
  const bool counted = inter_disp_cnt_now >= Main::inter_disp_cnt_max;
  return Main::inter_joken_or_and == "and" ? spaced && counted : spaced || counted;
}

void VideoRewardsPlusAdxOnly::restartSpacing() {
  last_inter_sec = main_.stage().device().clock.wallSeconds();
  inter_disp_cnt_now = 0;
}

void VideoRewardsPlusAdxOnly::sceneChangeInterDisp() {
  if (main_.chudanFlg || isVideoPlaying() || !isAdTiming_Inter()) return;
  // When nothing was loaded the spacing stays as it was, so the next scene change tries again.
  if (playAd_Inter()) restartSpacing();
}

bool VideoRewardsPlusAdxOnly::playAd_Inter() {
  const std::vector<AdNetwork> order = tickets_.randGet();
  const auto ready = std::ranges::find_if(
      order, [this](AdNetwork network) { return loadedAd(network) != nullptr; });
  if (ready == order.end()) return false;
  // Set before show(), because onAdEvent drops whatever arrives while this is null.
  showing_ = loadedAd(*ready);
  showing_->show();
  watchdog_.start();
  _videoStart();
  return true;
}

void VideoRewardsPlusAdxOnly::_videoStart() {
  if (main_.ad_jisha_zengamen_check()) main_.ad_zengamen->call_zengamen_stop();
  if (main_.ad_jisha_wall_check()) main_.ad_appJisha->call_stop();
  main_.ad_appJisha->adZengamen._deleteWebView();
  main_._chudan();
}

void VideoRewardsPlusAdxOnly::onAdEvent(AdNetwork network, InterstitialAd::Event event) {
  using Event = InterstitialAd::Event;
  // A word from an ad that was given up on comes too late.
  if (!showing_ || showing_ != interstitials_[network].get()) return;
  // Once open, the ad may take as long as it likes.
  if (event == Event::Opened) watchdog_.stop();
  if (event == Event::Closed) onAdFinished();
  if (event == Event::LeftApplication) {
    videoLeftFlg = main_.stage().device().system.info().runtimeVersion.starts_with("AND");
  }
}

void VideoRewardsPlusAdxOnly::onAdFinished() {
  watchdog_.stop();
  restartSpacing();
  // Cleared before the reload, so that events from loading are ignored and isVideoPlaying is false
  // by the time the game resumes.
  std::exchange(showing_, nullptr)->load();
  // If the player has left the app, the close does not resume the game; that is left to their
  // return.
  if (!std::exchange(videoLeftFlg, false)) main_._active();
}

void VideoRewardsPlusAdxOnly::giveUpOnAd() {
  showing_->dismiss();
  // The watchdog fires with the player in view, so onAdFinished must not hold back the resumption.
  videoLeftFlg = false;
  onAdFinished();
}

}  // namespace tolvane
