/*
 * Streams sounds to OpenAL voices by regular polling. Starting a sound creates a Play, which
 * enters itself in sounding_; poll then keeps its voice filled and gives the end notice a little
 * early. During that notice the voice waits in ending_, where a repeat of the same sound can take
 * it over and join on without a gap; otherwise it plays out in tails_. With nothing left to sound,
 * the mixer is put to rest after a second.
 */
#include "desktop/audio/OpenAlSpeaker.h"

#include <algorithm>
#include <utility>

#include "desktop/audio/SilentSpeaker.h"

namespace tolvane {
namespace {

constexpr Duration longestEffect = 5s;
/// A voice is kept this far ahead, so a stalled game does not make the music stutter.
constexpr Duration feedAhead = 1500ms;
constexpr Duration feedInterval = 250ms;
constexpr Duration shortestInterval = 5ms;
constexpr Duration restAfter = 1s;

/// How early the end notice comes: for music by more than a slow frame, for an effect barely.
Duration noticeLead(const SoundFile& sound) {
  // A sound of 2 s gets 100 ms; one of 10 s would get 500 ms and is held to 250 ms, and one of 0.4
  // s is raised from 20 to 40 ms.
  return std::clamp<Duration>(sound.length() / 20, 40ms, 250ms);
}

}  // namespace

class OpenAlSpeaker::Play final : public Playback {
 public:
  Play(OpenAlSpeaker& speaker, SoundFile& sound, Duration offset, std::unique_ptr<Voice> voice,
       std::function<void()> onEnd)
      : speaker_(speaker),
        sound_(sound),
        voice_(std::move(voice)),
        first_(sound.framesIn(std::clamp(offset, Duration::zero(), sound.length()))),
        next_(first_),
        onEnd_(std::move(onEnd)) {
    speaker_.sounding_.push_back(this);
  }
  ~Play() override { stop(); }

  std::chrono::milliseconds position() const override {
    return std::chrono::round<std::chrono::milliseconds>(sound_.timeOf(heard()));
  }
  void setVolume(double volume) override {
    if (voice_) voice_->setVolume(volume);
  }

  void feed() {
    const std::int64_t room = sound_.framesIn(feedAhead) - voice_->backlog();
    // Nothing is read until 250 ms fit, that is, until the backlog is down to 1250 ms, which
    // avoids many small reads.
    if (room < sound_.framesIn(feedInterval) || next_ == sound_.frames()) return;
    const std::vector<StereoFrame> frames = sound_.read(next_, room);
    voice_->append(frames, sound_.rate());
    next_ += std::ssize(frames);
  }
  Duration untilNotice() const {
    return sound_.timeOf(sound_.frames() - next_ + voice_->backlog()) - noticeLead(sound_);
  }
  void stop() {
    // The position is fixed while the voice can still tell its backlog. The Tail that detach
    // returns is dropped, so the rest goes unheard and no notice follows.
    next_ = heard();
    detach();
  }
  /// Gives up its voice with whatever that has yet to play.
  Tail detach() {
    std::erase(speaker_.sounding_, this);
    return {&sound_, std::move(voice_)};
  }
  std::function<void()> takeNotice() { return std::move(onEnd_); }

 private:
  /// Until the tail of the play before it is over, a repeat stands at its first frame.
  std::int64_t heard() const {
    // If a repeat from frame 0 has handed over 1000 frames and 1200 are waiting, 200 of them from
    // the play before, the difference is -200 and the position stays at 0.
    return voice_ ? std::max(first_, next_ - voice_->backlog()) : next_;
  }

  OpenAlSpeaker& speaker_;
  SoundFile& sound_;
  std::unique_ptr<Voice> voice_;
  std::int64_t first_;
  /// The first frame that the voice has not been given.
  std::int64_t next_;
  std::function<void()> onEnd_;
};

OpenAlSpeaker::OpenAlSpeaker(std::unique_ptr<Mixer> mixer, std::filesystem::path assetFolder,
                             const Clock& clock)
    : mixer_(std::move(mixer)),
      assetFolder_(std::move(assetFolder)),
      clock_(clock),
      restAt_(clock.running() + restAfter) {}

std::unique_ptr<Playback> OpenAlSpeaker::play(std::string_view symbol,
                                              std::chrono::milliseconds offset, double volume,
                                              std::function<void()> onEnd) {
  SoundFile& sound = soundOf(symbol);
  mixer_->setResting(false);
  restAt_ = clock_.running() + restAfter;

  auto voice =
      ending_.sound == &sound ? std::exchange(ending_, {}).voice : std::make_unique<Voice>();
  auto play = std::make_unique<Play>(*this, sound, offset, std::move(voice), std::move(onEnd));
  play->setVolume(volume);
  play->feed();
  return play;
}

void OpenAlSpeaker::stopAll() {
  while (!sounding_.empty()) sounding_.back()->stop();
  ending_ = {};
  tails_.clear();
}

void OpenAlSpeaker::poll() {
  for (Play* play : sounding_) play->feed();
  // Sought afresh each time, since a notice may stop and start any play.
  for (std::size_t turns = sounding_.size(); turns > 0 && !sounding_.empty(); --turns) {
    // The turns are counted beforehand, so notices that keep starting very short sounds cannot
    // hold poll in this loop for ever.
    Play& first = *std::ranges::min(sounding_, {}, &Play::untilNotice);
    if (first.untilNotice() > 0s) break;
    finish(first);
  }
  std::erase_if(tails_, [](const auto& voice) { return voice->backlog() == 0; });

  if (!sounding_.empty() || !tails_.empty()) {
    restAt_ = clock_.running() + restAfter;
  } else if (restAt_ && clock_.running() >= *restAt_) {
    mixer_->setResting(true);
    // Without a deadline nextPoll has nothing to ask for until the next play.
    restAt_.reset();
  }
}

std::optional<Duration> OpenAlSpeaker::nextPoll() const {
  std::optional<Duration> next = restAt_;
  for (const Play* play : sounding_) {
    // An overdue notice still waits 5 ms, and one 3 s away is cut to 250 ms so that the voice gets
    // fed in time.
    next = earliest(
        next, clock_.running() + std::clamp(play->untilNotice(), shortestInterval, feedInterval));
  }
  return next;
}

void OpenAlSpeaker::finish(Play& play) {
  ending_ = play.detach();
  // The notice may destroy this play, so the function is moved out of it first and the play is not
  // touched afterwards.
  if (const auto notice = play.takeNotice()) notice();
  // The voice is gone if the notice repeated the sound or stopped everything.
  if (ending_.voice) tails_.push_back(std::exchange(ending_, {}).voice);
}

SoundFile& OpenAlSpeaker::soundOf(std::string_view symbol) {
  if (const auto known = sounds_.find(symbol); known != sounds_.end()) return known->second;
  SoundFile& sound = sounds_.try_emplace(std::string(symbol), assetFolder_, symbol).first->second;
  if (sound.length() <= longestEffect) sound.keepInMemory();
  return sound;
}

std::unique_ptr<Speaker> openSpeaker(const std::filesystem::path& assetFolder, const Clock& clock) {
  if (auto mixer = Mixer::openDevice()) {
    return std::make_unique<OpenAlSpeaker>(std::move(mixer), assetFolder, clock);
  }
  return std::make_unique<SilentSpeaker>(assetFolder, clock);
}

}  // namespace tolvane
