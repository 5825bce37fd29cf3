/*
 * Plays sounds on a clock moved by hand, so that seconds of audio are checked without waiting.
 * Listening advances the clock in steps of 10 ms and has the loopback mixer render just as much,
 * which gives samples to compare with the sound files. The Mix tests do that for OpenAL alone. The
 * EitherSpeaker tests hold the silent and the OpenAL speaker to the same rules on positions and
 * end notices.
 */
#include <gmock/gmock.h>

#include "desktop/Folders.h"
#include "desktop/audio/OpenAlSpeaker.h"
#include "desktop/audio/SilentSpeaker.h"
#include "runtime/assets/AssetError.h"

namespace tolvane {
namespace {

using Samples = std::vector<StereoFrame>;

constexpr auto music = "FieldBGM";
constexpr auto effect = "ButtonSound";

/// A speaker that is polled only when it asks to be, and a record of what it would sound like.
class Listening {
 public:
  explicit Listening(bool silent) {
    if (silent) {
      speaker = std::make_unique<SilentSpeaker>(findAssets(), clock_);
      return;
    }
    auto mixer = Mixer::openLoopback();
    // Kept before ownership moves to the speaker, which must outlive each use of this pointer. A
    // silent speaker leaves it null, and then nothing is recorded.
    mixer_ = mixer.get();
    speaker = std::make_unique<OpenAlSpeaker>(std::move(mixer), findAssets(), clock_);
  }

  void listen(Duration time) {
    for (const Duration end = clock_.running() + time; clock_.running() < end;) {
      const std::optional<Duration> due = speaker->nextPoll();
      // Takes at least one step before polling, so time moves on even if a poll is already due;
      // otherwise this could loop forever. The last poll comes at the end of the time, whether
      // asked for or not.
      do {
        step();
      } while (clock_.running() < *earliest(due, end));
      speaker->poll();
    }
  }

  static std::chrono::milliseconds lengthOf(const char* symbol) {
    return std::chrono::floor<std::chrono::milliseconds>(SoundFile(findAssets(), symbol).length());
  }

  Samples heard;

 private:
  void step() {
    clock_.advance(10ms);
    if (mixer_) {
      std::ranges::copy(mixer_->render(Mixer::loopbackRate / 100), std::back_inserter(heard));
    }
  }

  ManualClock clock_;
  Mixer* mixer_ = nullptr;

 public:
  // Declared after the clock it runs on, so it is destroyed first.
  std::unique_ptr<Speaker> speaker;
};

Samples recording(const char* symbol, Duration from, Duration length) {
  SoundFile file(findAssets(), symbol);
  return file.read(file.framesIn(from), file.framesIn(length));
}

/// The largest difference from `expected` × `volume`, past the mixer's short fade-in.
double deviation(const Samples& heard, const Samples& expected, double volume) {
  double worst = 0;
  // at() throws when less was heard than expected, so a recording that breaks off can't pass as a
  // match.
  for (std::size_t i = 256; i < expected.size(); ++i) {
    worst = std::max({worst, std::abs(heard.at(i).left - expected[i].left * volume),
                      std::abs(heard.at(i).right - expected[i].right * volume)});
  }
  return worst;
}

/// Dithering and rounding, in steps of a 16-bit sample.
constexpr double inaudible = 4;

TEST(Mix, IsTheRecordingFromItsOffsetAtItsVolume) {
  const struct {
    const char* symbol;
    std::chrono::milliseconds offset;
    double volume;
  } cases[] = {{music, 0ms, 1},
               {music, 7300ms, 0.25},
               {music, 7300ms, 0},
               {effect, 20ms, 1},
               {effect, 40ms, 1.5}};
  for (const auto& [symbol, offset, volume] : cases) {
    Listening room(false);
    const auto playback = room.speaker->play(symbol, offset, volume, {});
    room.listen(4s);
    EXPECT_LT(deviation(room.heard, recording(symbol, offset, 4s), volume), inaudible)
        << symbol << " at " << volume;
  }
}

TEST(Mix, ARepeatJoinsThePlayBeforeItToTheSample) {
  for (const char* symbol : {music, effect}) {
    Listening room(false);
    std::unique_ptr<Playback> playback;
    // Starts the next play from within the notice of the one before, after letting go of that one.
    // It passes itself on, so the sound goes on repeating.
    const std::function<void()> repeat = [&] {
      playback.reset();
      playback = room.speaker->play(symbol, 30ms, 0.5, repeat);
    };
    const auto start = std::max(0ms, Listening::lengthOf(symbol) - 2s);
    playback = room.speaker->play(symbol, start, 0.5, repeat);
    room.listen(5s);

    // Asks for more than is left of the sound and relies on read() stopping at the end of the
    // file. The repeat's samples then follow without a gap, as they should in what was heard.
    Samples expected = recording(symbol, start, 3s);
    std::ranges::copy(recording(symbol, 30ms, 2s), std::back_inserter(expected));
    EXPECT_LT(deviation(room.heard, expected, 0.5), inaudible) << symbol;
  }
}

TEST(Mix, ASoundPlaysOutAfterItsNoticeButNotAfterBeingStoppedOrMuted) {
  Listening room(false);
  const auto start = Listening::lengthOf(music) - 1s;
  std::unique_ptr<Playback> playback;
  // The playback is destroyed in its own notice, yet the rest of the sound must still be heard to
  // its last sample.
  playback = room.speaker->play(music, start, 1, [&] { playback.reset(); });
  room.listen(1100ms);
  EXPECT_FALSE(playback);
  EXPECT_LT(deviation(room.heard, recording(music, start, 2s), 1), inaudible);

  const std::function<void()> silencers[] = {
      [&] { playback->setVolume(0); }, [&] { playback.reset(); }, [&] { room.speaker->stopAll(); }};
  for (const auto& silence : silencers) {
    playback = room.speaker->play(music, 0ms, 1, {});
    room.listen(500ms);
    silence();
    // Leaves 50 ms for the sound to fade out and discards them; only what follows has to be
    // silent.
    room.listen(50ms);
    room.heard.clear();
    room.listen(500ms);
    EXPECT_LT(deviation(room.heard, Samples(room.heard.size()), 1), inaudible);
  }
}

class EitherSpeaker : public testing::TestWithParam<bool>, protected Listening {
 protected:
  EitherSpeaker() : Listening(GetParam()) {}

  int notices = 0;
  std::function<void()> notice = [this] { ++notices; };
};

INSTANTIATE_TEST_SUITE_P(, EitherSpeaker, testing::Bool(),
                         [](const auto& silent) { return silent.param ? "Silent" : "OpenAl"; });

TEST_P(EitherSpeaker, KeepsThePositionAndGivesOneNoticeOnTime) {
  const auto start = lengthOf(music) - 4s;
  const auto playback = speaker->play(music, start, 1, notice);
  EXPECT_EQ(playback->position(), start);
  listen(3700ms);
  EXPECT_EQ(playback->position(), start + 3700ms);
  EXPECT_EQ(notices, 0);
  // Reaches 4010 ms, just past the 4 s that were left. The length was rounded down to a
  // millisecond, and the extra step covers that.
  listen(310ms);
  EXPECT_EQ(notices, 1);
  listen(3s);
  EXPECT_EQ(notices, 1);
  // Nothing is playing any more, so the speaker has no reason to be polled.
  EXPECT_EQ(speaker->nextPoll(), std::nullopt);
}

TEST_P(EitherSpeaker, AStoppedPlayGivesNoNotice) {
  speaker->play(effect, 0ms, 1, notice).reset();
  const auto playback = speaker->play(effect, 0ms, 1, notice);
  listen(50ms);
  speaker->stopAll();
  listen(1s);
  EXPECT_EQ(notices, 0);
  // The position stays where the play was stopped, although another second has passed.
  EXPECT_EQ(playback->position(), 50ms);
}

TEST_P(EitherSpeaker, ANoticeMayStopAnotherPlayThatIsDue) {
  std::unique_ptr<Playback> second;
  // Both plays end at the same moment, so this notice destroys a playback whose own notice is due
  // in the same poll.
  const auto first = speaker->play(effect, 0ms, 1, [&] { second.reset(); });
  second = speaker->play(effect, 0ms, 1, notice);
  listen(1s);
  EXPECT_EQ(notices, 0);
}

TEST_P(EitherSpeaker, AnOffsetPastTheEndEndsAtOnceAndAnUnknownSoundIsReported) {
  const auto playback = speaker->play(effect, 1h, 1, notice);
  // Even with nothing to play, the notice waits for the next poll and isn't given inside play(),
  // where the caller has no playback in hand yet.
  EXPECT_EQ(notices, 0);
  listen(10ms);
  EXPECT_EQ(notices, 1);
  EXPECT_THROW(speaker->play("NoSuchSound", 0ms, 1, {}), AssetError);
}

}  // namespace
}  // namespace tolvane
