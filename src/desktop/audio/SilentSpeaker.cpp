/*
 * Stands in for real sound by keeping time alone: a play is a span on the clock, from its origin
 * to its end. Plays enter themselves in `sounding_`, and poll() gives the end notices of those
 * whose end has passed, the earliest first. Each play refers back to its speaker, which must
 * therefore outlive it.
 */
#include "desktop/audio/SilentSpeaker.h"

#include <algorithm>

#include "desktop/audio/SoundFile.h"

namespace tolvane {

class SilentSpeaker::Play final : public Playback {
 public:
  // An offset past the sound counts as its end: 5 s into a 3 s sound puts the origin 3 s back and
  // the end at this moment. The order of the members matters, since now() needs `speaker_` and
  // `end_` needs `origin_`.
  Play(SilentSpeaker& speaker, Duration offset, Duration length, std::function<void()> onEnd)
      : speaker_(speaker),
        origin_(now() - std::clamp(offset, Duration::zero(), length)),
        end_(origin_ + length),
        onEnd_(std::move(onEnd)) {
    speaker_.sounding_.push_back(this);
  }
  ~Play() override { stop(); }

  std::chrono::milliseconds position() const override {
    return std::chrono::floor<std::chrono::milliseconds>(std::min(now(), end_) - origin_);
  }
  void setVolume(double /*volume*/) override {}

  Duration end() const { return end_; }
  void stop() {
    // Freezes position() here; stopping again later, as the destructor does, leaves the earlier
    // end in place.
    end_ = std::min(end_, now());
    std::erase(speaker_.sounding_, this);
  }
  void finish() {
    stop();
    // Moved into a local first, since the notice may destroy this play. Nothing of the play is
    // touched after the call.
    if (const auto notice = std::move(onEnd_)) notice();
  }

 private:
  Duration now() const { return speaker_.clock_.running(); }

  SilentSpeaker& speaker_;
  /// When the sound would have begun without an offset.
  Duration origin_;
  Duration end_;
  std::function<void()> onEnd_;
};

std::unique_ptr<Playback> SilentSpeaker::play(std::string_view symbol,
                                              std::chrono::milliseconds offset, double volume,
                                              std::function<void()> onEnd) {
  auto play = std::make_unique<Play>(*this, offset, lengthOf(symbol), std::move(onEnd));
  started.emit(symbol, volume);
  return play;
}

// Gives no end notices. The loop ends because stop() takes the play off the list.
void SilentSpeaker::stopAll() {
  while (!sounding_.empty()) sounding_.back()->stop();
}

void SilentSpeaker::poll() {
  // Counted, so that a notice which starts a play with nothing left to play cannot spin here.
  for (std::size_t turns = sounding_.size(); turns > 0 && !sounding_.empty(); --turns) {
    // Looked up afresh each turn, as the last notice may have started, stopped or destroyed plays.
    Play& first = *std::ranges::min(sounding_, {}, &Play::end);
    if (first.end() > clock_.running()) return;
    first.finish();
  }
}

std::optional<Duration> SilentSpeaker::nextPoll() const {
  if (sounding_.empty()) return std::nullopt;
  return std::ranges::min(sounding_, {}, &Play::end)->end();
}

Duration SilentSpeaker::lengthOf(std::string_view symbol) {
  // Only the first play of a symbol opens its file.
  if (const auto known = lengths_.find(symbol); known != lengths_.end()) return known->second;
  return lengths_.emplace(symbol, SoundFile(assetFolder_, symbol).length()).first->second;
}

}  // namespace tolvane
