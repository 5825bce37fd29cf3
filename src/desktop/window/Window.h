#pragma once

#include <optional>
#include <string>

#include "desktop/PhoneModel.h"
#include "desktop/graphics/Renderer.h"
#include "runtime/core/Time.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace tolvane {

class Stage;

/// The phone's screen on the desktop: it shows a stage, and the mouse is the finger.
class Window {
 public:
  /// Needs a running `SdlVideo`.
  Window(const std::string& title, const PhoneModel& model, const Fonts& fonts);

  void setIcon(const Image& icon);
  /// Draws only if the picture would differ from the one on show.
  void show(const Stage& stage);
  /// Sleeps until something happens, `longest` at most, and tells the stage all that did.
  void deliverEvents(Stage& stage, Duration longest);

  bool closed() const { return closed_; }
  void releaseTextures() { renderer_.releaseTextures(); }

 private:
  void deliver(const SDL_Event& event, Stage& stage);
  void deliver(const SDL_WindowEvent& event, Stage& stage);
  /// None over the black bars and outside the window.
  std::optional<Point> stagePoint(int x, int y, const Stage& stage) const;
  /// Moves a finger that is down; off the screen it is lifted.
  void slide(std::optional<Point> to, Stage& stage);
  void lift(Stage& stage);

  SdlHandle<SDL_Window> window_;
  Renderer renderer_;
  DrawList shown_;
  DrawList next_;
  /// Where the finger is while it is down.
  std::optional<Point> finger_;
  bool damaged_ = true;
  /// Until it is told otherwise, since without a window manager it may never be told anything.
  bool focused_ = true;
  bool minimized_ = false;
  bool closed_ = false;
};

}  // namespace tolvane
