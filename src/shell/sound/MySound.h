#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "runtime/core/Time.h"
#include "runtime/device/Audio.h"
#include "runtime/device/Device.h"

namespace tolvane {

/// A row of the sound table.
struct SoundEntry {
  std::string_view name;
  std::string_view symbol;
  /// 1 is the level that it was recorded at.
  double volume;
  /// How many times it plays in a row.
  int loops = 1;
  std::chrono::milliseconds startTime{0};
};

/// One sound of the table, with at most one playback.
class MySound {
 public:
  MySound(const Device& device, const SoundEntry& entry) : device_(device), entry_(entry) {}
  MySound(const MySound&) = delete;
  MySound& operator=(const MySound&) = delete;

  /// Restarts a play that is under way; the repeats that it still owed follow.
  void _play() { playFrom(entry_.startTime); }
  void _stop();
  /// Stops it, and keeps the position if it was sounding.
  void _chudan();
  /// Goes on from the kept position, if there is one, as the first play of a new run.
  void _rePlay();
  /// A muted sound plays on at volume 0.
  void setMuted(bool muted);

  /// When its latest play began; a repeat counts too.
  Duration lastPlayTime() const { return lastPlayTime_; }

 private:
  void playFrom(std::chrono::milliseconds offset);
  void onPlaybackComplete();
  double volume() const { return offFlg ? 0 : entry_.volume; }

  const Device& device_;
  SoundEntry entry_;
  std::unique_ptr<Playback> soundChannel;
  std::optional<std::chrono::milliseconds> chudan_position;
  Duration lastPlayTime_{};
  int loop_cnt = 0;
  bool offFlg = false;
};

}  // namespace tolvane
