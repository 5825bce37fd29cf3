#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

namespace tolvane {

/// One play of a sound. Destroying it stops the sound, and no end notice follows.
class Playback {
 public:
  virtual ~Playback() = default;

  /// Counted from the start of the sound, not from where this play began.
  virtual std::chrono::milliseconds position() const = 0;
  virtual void setVolume(double volume) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;

  /// Plays a sound symbol once from `offset`; a volume above 1 amplifies. `onEnd` is called once,
  /// between frames. It may destroy the playback, and a play of the same sound that it starts
  /// follows without a gap.
  virtual std::unique_ptr<Playback> play(std::string_view symbol, std::chrono::milliseconds offset,
                                         double volume, std::function<void()> onEnd) = 0;
  /// Ends every playback without an end notice.
  virtual void stopAll() = 0;
};

}  // namespace tolvane
