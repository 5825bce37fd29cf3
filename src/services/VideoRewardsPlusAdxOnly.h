#pragma once

#include <chrono>
#include <memory>

#include "runtime/core/Signal.h"
#include "runtime/device/AdExtension.h"
#include "services/TicketBag.h"
#include "services/VideoRewardIDAdxOnly.h"

namespace tolvane {

/// The mediator of the ad networks: keeps their interstitials loaded, shows one when the scene
/// switcher asks, and holds the game suspended while it is up.
class VideoRewardsPlusAdxOnly {
 public:
  /// Starts fetching the configuration.
  explicit VideoRewardsPlusAdxOnly(Main& main);

  void createNetwork(AdNetwork network, const NetworkSettings& settings);

  bool isAdAvailable_Inter() const;
  /// Whether the last interstitial lies far enough back.
  bool isAdTiming_Inter() const;
  bool isVideoPlaying() const { return showing_ != nullptr; }
  /// Shows an interstitial if one is loaded and due.
  void sceneChangeInterDisp();
  /// The spacing between interstitials counts from now.
  void restartSpacing();

  /// While an ad is up, only its close resumes the game.
  bool auto_active_ng() const { return isVideoPlaying(); }
  /// While an ad is up, the ad slots give up their web views.
  bool fukki_no_ad() const { return isVideoPlaying(); }

  /// Set whenever the curtain opens on a scene.
  bool inter_check_flg = false;
  VideoRewardIDAdxOnly videoNG;

 private:
  InterstitialAd* loadedAd(AdNetwork network) const;
  bool playAd_Inter();
  void onAdEvent(AdNetwork network, InterstitialAd::Event event);
  void onAdFinished();
  void giveUpOnAd();
  void _videoStart();

  Main& main_;
  TicketBag tickets_;
  PerNetwork<std::unique_ptr<InterstitialAd>> interstitials_;
  InterstitialAd* showing_ = nullptr;
  /// On Android the player has left the app from the ad, and has not come back yet.
  bool videoLeftFlg = false;
  std::chrono::seconds last_inter_sec{};
  int inter_disp_cnt_now = 0;
  /// Runs while the game is in view and yet waits for a word from the ad.
  Timer watchdog_;
  Listeners listeners_;
};

}  // namespace tolvane
