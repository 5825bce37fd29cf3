#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tolvane {

class Stage;

/// A full-screen ad of an ad network. After it has closed it can be loaded and shown again.
class InterstitialAd {
 public:
  enum class Event { Loaded, Error, Opened, LeftApplication, Closed };

  virtual ~InterstitialAd() = default;

  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  /// Takes it off the screen, if it is there, with no event.
  virtual void dismiss() = 0;
};

/// The phone's advertising extension. Setting it up may throw a `std::exception`.
class AdExtension {
 public:
  virtual ~AdExtension() = default;

  virtual void initialise(const std::string& key) = 0;
  virtual bool isSupported() const = 0;
  virtual void initialiseAdmob(const std::string& key) = 0;
  /// Does nothing where rewarded videos are not supported.
  virtual void loadRewardedVideo(const std::string& unitId) = 0;
  /// Null where interstitials are not supported. Events come between frames, never from inside a
  /// call on the ad.
  virtual std::unique_ptr<InterstitialAd> makeInterstitial(
      Stage& stage, const std::string& unitId,
      std::function<void(InterstitialAd::Event)> onEvent) = 0;
};

}  // namespace tolvane
