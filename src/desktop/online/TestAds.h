#pragma once

#include "runtime/device/AdExtension.h"

namespace tolvane {

/// An advertising extension with no network behind it. Its interstitial is the symbol
/// `TestInterstitial`, which says plainly what it is; it has no rewarded videos.
class TestAds final : public AdExtension {
 public:
  void initialise(const std::string& /*key*/) override {}
  bool isSupported() const override { return true; }
  void initialiseAdmob(const std::string& /*key*/) override {}
  void loadRewardedVideo(const std::string& /*unitId*/) override {}
  std::unique_ptr<InterstitialAd> makeInterstitial(
      Stage& stage, const std::string& unitId,
      std::function<void(InterstitialAd::Event)> onEvent) override;
};

}  // namespace tolvane
