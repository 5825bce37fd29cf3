/*
 * Plays the game's music and effects through a loopback mixer and judges the rendered samples, not
 * the calls made. A helper class joins a hand-driven clock, mixer, speaker, phone and game and
 * turns stretches of time into left-channel samples. The tests record a scenario and a reference
 * that ought to sound the same, then compare them sample by sample, so both must reach the
 * compared stretch at the same playing time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/audio/OpenAlSpeaker.h"
#include "runtime/assets/Library.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

using Samples = std::vector<double>;

/// The game on a real mixer whose output is recorded instead of heard.
class Recording {
 public:
  Main& main() { return game_.main(); }
  SoundMaster& sounds() { return main().soundMaster; }

  /// The left channel of the next stretch of time.
  Samples listen(std::chrono::milliseconds time) {
    // Rendering, clock and poll move in lockstep, so that the speaker is polled after each 10 ms
    // of sound; a time such as 25 ms is rounded up to three steps.
    constexpr auto step = 10ms;
    Samples heard;
    for (; time > 0ms; time -= step) {
      for (const StereoFrame& frame : mixer_.render(Mixer::loopbackRate * step / 1s)) {
        heard.push_back(frame.left);
      }
      clock_.advance(step);
      speaker_.poll();
    }
    return heard;
  }
  /// Skips the moment in which the mixer fades a change in.
  Samples listenOnceSettled(std::chrono::milliseconds time) {
    listen(50ms);
    return listen(time);
  }

 private:
  ManualClock clock_{1'700'000'000s};
  std::unique_ptr<Mixer> opened_ = Mixer::openLoopback();
  // Bound before the next member moves the pointer away. The mixer itself stays where it is, so
  // the reference holds, but the order of these members matters.
  Mixer& mixer_ = *opened_;
  OpenAlSpeaker speaker_{std::move(opened_), sharedLibrary().folder(), clock_};
  Phone phone_{phoneSetup({}, sharedLibrary().folder()), clock_, speaker_};
  Game game_{phone_.device(), sharedLibrary(), 1, {}};
};

double level(const Samples& samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// The level of what differs, as a share of the level of `expected`.
double mismatch(Samples heard, const Samples& expected) {
  for (std::size_t i = 0; i < heard.size(); ++i) heard[i] -= expected.at(i);
  return level(heard) / level(expected);
}

// One percent of the reference level, which is 40 dB below it.
constexpr double inaudible = 0.01;

/// The title's music from 1.05 s on, left alone.
Samples undisturbedMusic() {
  Recording recording;
  recording.main().setMainSound(Music::Title);
  recording.listen(1s);
  return recording.listenOnceSettled(500ms);
}

TEST(Mix, MutedSoundIsSilentAndPlaysOn) {
  const Samples expected = undisturbedMusic();
  Recording recording;
  const auto mute = [&](bool muted) {
    recording.main().so.data.soundNg = muted;
    recording.main().soundSet();
  };
  recording.main().setMainSound(Music::Title);
  recording.listen(200ms);
  mute(true);
  recording.sounds().playSE("buttonSound");
  EXPECT_LT(level(recording.listenOnceSettled(750ms)), level(expected) * inaudible);
  mute(false);
  // 200 ms before muting, 50 ms to settle and 750 ms muted make 1 s, and another 50 ms to settle
  // lead to 1.05 s, where the reference begins. Music that paused while muted would be out of
  // step.
  EXPECT_LT(mismatch(recording.listenOnceSettled(500ms), expected), inaudible);
}

TEST(Mix, MusicAndEffectsResumeWhereTheyStopped) {
  const auto record = [](bool interrupted) {
    Recording recording;
    recording.main().setMainSound(Music::Title);
    recording.sounds().playSE("siren");
    const Samples before = recording.listen(400ms);
    if (interrupted) {
      recording.main()._chudan();
      EXPECT_LT(level(recording.listenOnceSettled(3s)), level(before) * inaudible);
      recording.main()._active();
    }
    // Both recordings return the sound from 450 ms to 950 ms of playing time, because the 3.05 s
    // of the interruption must not advance it.
    return recording.listenOnceSettled(500ms);
  };
  const Samples expected = record(false);
  EXPECT_LT(mismatch(record(true), expected), inaudible);
}

TEST(Mix, ASixthEffectCutsOffTheOneThatStartedLongestAgo) {
  // An empty name leaves its turn out.
  const auto record = [](std::initializer_list<const char*> effects) {
    Recording recording;
    for (const char* effect : effects) {
      recording.sounds().playSE(effect);
      recording.listen(10ms);
    }
    return recording.listenOnceSettled(200ms);
  };
  const Samples lastFive = record({"", "kan", "boo", "pon", "puyon", "starSound"});
  EXPECT_LT(mismatch(record({"siren", "kan", "boo", "pon", "puyon", "starSound"}), lastFive),
            inaudible);

  const Samples four = record({"", "kan", "boo", "pon", "puyon", ""});
  // With just four effects after it the siren still has room and must be heard.
  EXPECT_GT(mismatch(record({"siren", "kan", "boo", "pon", "puyon", ""}), four), 0.1);

  // The second siren counts as a new start, so puyon cuts off carEngine and not the siren.
  const Samples renewed = record({"", "", "kan", "boo", "pon", "siren", "puyon"});
  EXPECT_LT(
      mismatch(record({"siren", "carEngine", "kan", "boo", "pon", "siren", "puyon"}), renewed),
      inaudible);
}

}  // namespace
}  // namespace tolvane
