#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display/Container.h"

namespace tolvane {

struct FrameScript;
struct Symbol;

/// An instance of a symbol: its children and a timeline that loops until stopped.
///
/// The authored children exist once this constructor has run, and live as long as the clip even if
/// they are removed, so a subclass keeps plain references: `TextField& label = child<…>("label");`.
class Clip : public Container {
 public:
  Clip(Stage& stage, const Symbol& symbol);
  Clip(Stage& stage, std::string_view symbolName);

  std::string className() const override;

  /// Frames count from 1.
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  /// The time that its frames take to play.
  Frames duration() const { return Frames(totalFrames()); }
  bool isPlaying() const { return playing_ && totalFrames() > 1; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  /// Entering a frame runs its scripts at once; going to the frame already shown does not.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);

  /// Adds a script that runs each time the clip enters `frame`, after the authored ones.
  void onFrame(int frame, std::function<void()> script);

 protected:
  void collectPlaying(std::vector<std::shared_ptr<Clip>>& clips) override;
  std::string place() const override;

 private:
  friend class Stage;

  void advance();
  void goTo(int frame);
  void enter(int frame);
  void arrangeChildren();
  void restart();
  void run(const FrameScript& script);

  const Symbol& symbol_;
  /// One for each of the symbol's children.
  std::vector<std::shared_ptr<DisplayObject>> placed_;
  std::vector<std::pair<int, std::function<void()>>> scripts_;
  int frame_ = 1;
  bool playing_ = true;
};

}  // namespace tolvane
