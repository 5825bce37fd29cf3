/*
 * Runs the display tree in time. On each turn() tweens move, due timers fire and then at most one
 * frame runs, in which the playing clips advance before tick is emitted. nextWake() tells the main
 * loop when it must be back, and draw() fills a list with the picture.
 */
#include "runtime/Stage.h"

#include <algorithm>

#include "runtime/assets/AssetError.h"
#include "runtime/assets/Library.h"
#include "runtime/device/Clock.h"
#include "runtime/device/System.h"

namespace tolvane {
namespace {

/// Tweens are smoother than the frame rate: they move this often.
constexpr Duration tweenPeriod = Duration(1s) / 60;

/// The first multiple of `period` after `time`.
Duration nextMultiple(Duration time, Duration period) {
  // A time already on a multiple moves on: with a period of 20, both 40 and 50 give 60.
  return time - time % period + period;
}

}  // namespace

Stage::Stage(const Device& device, const Library& library, Bindings bindings, std::uint64_t seed)
    : device_(device),
      library_(library),
      bindings_(std::move(bindings)),
      random_(seed),
      timers_(device.clock),
      tweens_(device.clock),
      root_(makeContainer()),
      finger_(*root_),
      nextTick_(device.clock.running() + framePeriod()) {}

Stage::~Stage() {
  // Scenes that only pending work keeps alive go first, while what they point back to is there.
  tweens_.stopAll();
  timers_.cancelAll();
}

std::shared_ptr<Clip> Stage::makeClip(std::string_view symbolName) {
  return makeClip(library_.symbol(symbolName));
}

void Stage::reportUnbound(std::string_view symbolName) const {
  throw AssetError(library_.symbol(symbolName).place,
                   "the symbol is not bound to the class that the code expects");
}

std::shared_ptr<Picture> Stage::makeBitmap(std::string_view bitmapName) {
  return std::make_shared<Picture>(*this, library_.bitmap(bitmapName));
}

void Stage::setFrameRate(int framesPerSecond) {
  // Setting the same rate again must not push the next frame back.
  if (framesPerSecond == frameRate_) return;
  frameRate_ = framesPerSecond;
  restartTicks();
}

void Stage::setForeground(bool foreground) {
  if (foreground == foreground_) return;
  foreground_ = foreground;
  restartTicks();
  if (!foreground) finger_.cancel();
  (foreground ? activated : deactivated).emit();
}

void Stage::restartTicks() {
  // Counts a full period from now, so that time spent without ticks is not taken for lateness.
  if (ticking()) nextTick_ = device_.clock.running() + framePeriod();
}

Rect Stage::view() const {
  const DeviceInfo& info = device_.system.info();
  // The larger ratio lets the whole stage fit. A stage of 320 by 480 on a screen of 640 by 1136
  // would take 0.5, giving a view of 320 by 568 that starts at -44.
  const double unitsPerPixel = std::max(width / info.screenWidth, height / info.screenHeight);
  const double across = info.screenWidth * unitsPerPixel;
  const double down = info.screenHeight * unitsPerPixel;
  return {(width - across) / 2, (height - down) / 2, across, down};
}

void Stage::turn() {
  lastTurn_ = device_.clock.running();
  tweens_.update();
  timers_.fireDue();
  // With a period of 40 ms, a frame due at 100 that runs at 190 sets the next to 220; those of 140
  // and 180 are left out.
  if (!ticking() || lastTurn_ < nextTick_) return;

  // Frames that a stall has cost are dropped, not caught up in a rush.
  nextTick_ += nextMultiple(lastTurn_ - nextTick_, framePeriod());
  runFrame();
}

void Stage::runFrame() {
  ++frames_;
  // Gathered first and held by shared pointers, so that clips may leave the tree while others
  // advance.
  std::vector<std::shared_ptr<Clip>> playing;
  static_cast<DisplayObject&>(*root_).collectPlaying(playing);
  for (const auto& clip : playing) clip->advance();
  tick.emit();
}

std::optional<Duration> Stage::nextWake() const {
  std::optional<Duration> next = earliest(timers_.nextDue(), tweens_.nextEnd());
  if (ticking()) next = earliest(next, nextTick_);
  // In the background, running tweens need no wake before one ends.
  if (foreground_ && tweens_.anyRunning()) {
    next = earliest(next, nextMultiple(lastTurn_, tweenPeriod));
  }
  return next;
}

void Stage::draw(const Rect& area, DrawList& list) const {
  list.clear();
  root_->draw({.matrix = {}, .color = {}, .clip = area}, list);
}

}  // namespace tolvane
