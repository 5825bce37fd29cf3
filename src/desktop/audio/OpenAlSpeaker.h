#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "desktop/audio/Mixer.h"
#include "desktop/audio/Speaker.h"
#include "desktop/audio/Voice.h"
#include "runtime/device/Clock.h"

namespace tolvane {

/// Real sound. Effects are kept in memory and music is decoded as it plays.
///
/// An end notice comes a moment early, while the tail of the sound is still in its voice. A repeat
/// that the notice starts is queued behind that tail, and so joins it to the sample.
class OpenAlSpeaker final : public Speaker {
 public:
  OpenAlSpeaker(std::unique_ptr<Mixer> mixer, std::filesystem::path assetFolder,
                const Clock& clock);

  std::unique_ptr<Playback> play(std::string_view symbol, std::chrono::milliseconds offset,
                                 double volume, std::function<void()> onEnd) override;
  void stopAll() override;
  void poll() override;
  std::optional<Duration> nextPoll() const override;

 private:
  class Play;
  struct Tail {
    const SoundFile* sound;
    std::unique_ptr<Voice> voice;
  };

  SoundFile& soundOf(std::string_view symbol);
  void finish(Play& play);

  std::unique_ptr<Mixer> mixer_;
  std::filesystem::path assetFolder_;
  const Clock& clock_;
  std::map<std::string, SoundFile, std::less<>> sounds_;
  /// Each play takes itself off when it ends or goes.
  std::vector<Play*> sounding_;
  /// Of the play whose end notice is being given.
  Tail ending_{};
  /// Tails that nothing followed, sounding out.
  std::vector<std::unique_ptr<Voice>> tails_;
  /// When the mixer may rest if nothing is played until then; none while it rests.
  std::optional<Duration> restAt_;
};

/// The machine's sound device, or silence that keeps time where there is none.
std::unique_ptr<Speaker> openSpeaker(const std::filesystem::path& assetFolder, const Clock& clock);

}  // namespace tolvane
