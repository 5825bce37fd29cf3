#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "runtime/Bindings.h"
#include "runtime/core/Random.h"
#include "runtime/core/Signal.h"
#include "runtime/device/Device.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shapes.h"
#include "runtime/display/TouchRouter.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tween.h"

namespace tolvane {

class Library;

/// The world that the game runs in: the display list, time, touches and the device. It has no loop
/// of its own; a window or a test calls `turn` whenever `nextWake` says.
class Stage {
 public:
  static constexpr double width = 640;
  static constexpr double height = 960;

  Stage(const Device& device, const Library& library, Bindings bindings, std::uint64_t seed);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  const Device& device() const { return device_; }
  const Library& library() const { return library_; }
  Random& random() { return random_; }
  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  Container& root() { return *root_; }

  /// A new instance of a symbol, of the class bound to it.
  template <class T = Clip>
  std::shared_ptr<T> make(std::string_view symbolName) {
    if (auto made = std::dynamic_pointer_cast<T>(makeClip(symbolName))) return made;
    reportUnbound(symbolName);
  }
  std::shared_ptr<Clip> makeClip(const Symbol& symbol) { return bindings_.make(*this, symbol); }
  std::shared_ptr<Picture> makeBitmap(std::string_view bitmapName);
  std::shared_ptr<Container> makeContainer() { return std::make_shared<Container>(*this); }

  /// Emitted on every frame tick, after the clips have advanced. See `FrameHandler`.
  Signal<> tick;
  Signal<> activated;
  Signal<> deactivated;
  Signal<> exiting;

  /// At 0 the ticks stop; tweens, timers, touches and drawing go on.
  void setFrameRate(int framesPerSecond);
  int frameRate() const { return frameRate_; }
  /// The ticks so far.
  std::int64_t frames() const { return frames_; }

  /// What the device's screen shows when the whole stage is fitted into it and centred.
  Rect view() const;

  // For whoever runs the stage.

  /// Does what is due by the clock: tweens, then timers, then at most one frame tick.
  void turn();
  /// The running time at which `turn` next has something to do, if any.
  std::optional<Duration> nextWake() const;
  TouchRouter& finger() { return finger_; }
  /// In the background no tick is delivered, and the host should draw nothing.
  void setForeground(bool foreground);
  bool inForeground() const { return foreground_; }
  /// Replaces the contents of `list` with what `area` of the stage shows.
  void draw(const Rect& area, DrawList& list) const;

 private:
  std::shared_ptr<Clip> makeClip(std::string_view symbolName);
  [[noreturn]] void reportUnbound(std::string_view symbolName) const;
  bool ticking() const { return foreground_ && frameRate_ > 0; }
  Duration framePeriod() const { return Duration(1s) / frameRate_; }
  void restartTicks();
  void runFrame();

  Device device_;
  const Library& library_;
  Bindings bindings_;
  Random random_;
  Timers timers_;
  Tweens tweens_;
  std::shared_ptr<Container> root_;
  TouchRouter finger_;
  int frameRate_ = 24;
  std::int64_t frames_ = 0;
  Duration nextTick_{};
  Duration lastTurn_{};
  bool foreground_ = true;
};

inline constexpr Point stageCentre{Stage::width / 2, Stage::height / 2};

}  // namespace tolvane
