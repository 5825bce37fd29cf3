#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "desktop/audio/Speaker.h"
#include "runtime/core/Signal.h"
#include "runtime/device/Clock.h"

namespace tolvane {

/// Plays nothing, but each sound takes its true time on the clock.
class SilentSpeaker final : public Speaker {
 public:
  SilentSpeaker(std::filesystem::path assetFolder, const Clock& clock)
      : assetFolder_(std::move(assetFolder)), clock_(clock) {}

  std::unique_ptr<Playback> play(std::string_view symbol, std::chrono::milliseconds offset,
                                 double volume, std::function<void()> onEnd) override;
  void stopAll() override;
  void poll() override;
  std::optional<Duration> nextPoll() const override;

  /// The symbol and the volume of each play.
  Signal<std::string_view, double> started;

 private:
  class Play;

  Duration lengthOf(std::string_view symbol);

  std::filesystem::path assetFolder_;
  const Clock& clock_;
  std::map<std::string, Duration, std::less<>> lengths_;
  /// Oldest first. Each play takes itself off when it ends or goes.
  std::vector<Play*> sounding_;
};

}  // namespace tolvane
