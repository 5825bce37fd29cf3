/*
 * Opens the desktop window, draws the stage in it and passes mouse and window events on. show()
 * keeps the last list in shown_ and redraws only when the new one differs or the window was
 * damaged. Mouse points become stage points, and finger_ holds the last one, so that a lift has a
 * place even when the mouse has left. Focus and minimizing decide whether the stage is in the
 * foreground.
 */
#include "desktop/window/Window.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "desktop/graphics/Viewport.h"
#include "runtime/Stage.h"

namespace tolvane {
namespace {

constexpr int roomForTitleBar = 48;
constexpr int smallestSide = 100;

SdlHandle<SDL_Window> open(const std::string& title, const PhoneModel& model) {
  // SDL's defaults are those of a full-screen action game.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Uncaptured, the mouse leaves the window even with the button held, and the leave event lifts
  // the finger.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_EnableScreenSaver();
  SDL_StopTextInput();

  double scale = 1;
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
    // Only ever shrinks. A 640 by 1136 screen on a wide desktop with a usable height of 1032 gets
    // 984 / 1136, about 0.87, and opens at 554 by 984.
    scale = std::min({scale, 1.0 * room.w / model.screenWidth,
                      1.0 * (room.h - roomForTitleBar) / model.screenHeight});
  }
  const auto scaled = [scale](int side) { return static_cast<int>(std::lround(side * scale)); };
  return own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              scaled(model.screenWidth), scaled(model.screenHeight),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             "cannot open a window");
}

/// Desktops stretch an icon that is not square.
Bitmap squared(const Bitmap& picture) {
  const int side = std::max(picture.width(), picture.height());
  Bitmap square(side, side);
  for (int y = 0; y < picture.height(); ++y) {
    // A 100 by 60 picture starts at row 20 of a square of 100.
    std::copy_n(&picture.at(0, y), picture.width(),
                &square.at((side - picture.width()) / 2, (side - picture.height()) / 2 + y));
  }
  return square;
}

}  // namespace

// window_ is declared before renderer_, which needs it, and so outlives it.
Window::Window(const std::string& title, const PhoneModel& model, const Fonts& fonts)
    : window_(open(title, model)), renderer_(*window_, fonts) {
  SDL_SetWindowMinimumSize(window_.get(), smallestSide, smallestSide);
  // Not through the renderer, which would imitate it with delays where the display has none.
  SDL_GL_SetSwapInterval(1);
}

void Window::setIcon(const Image& icon) {
  SDL_SetWindowIcon(window_.get(), squared(Bitmap::load(icon.file)).surface().get());
}

void Window::show(const Stage& stage) {
  // In the background the last list stays, and an exposed window is redrawn from it.
  if (stage.inForeground()) {
    stage.draw(visibleArea(stage), next_);
    damaged_ = damaged_ || next_ != shown_;
    std::swap(shown_, next_);
  }
  // The order keeps damaged_ set while minimized, so that the window is redrawn once restored.
  if (minimized_ || !std::exchange(damaged_, false)) return;
  renderer_.draw(shown_, fitInto(stage.view(), renderer_.surface()));
  renderer_.present();
}

void Window::deliverEvents(Stage& stage, Duration longest) {
  // Rounded up, since a wait of 0.4 ms cut down to 0 would make the main loop spin until the time
  // came.
  const auto timeout =
      std::chrono::ceil<std::chrono::milliseconds>(std::max<Duration>(longest, 0s));
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count()))) return;
  // After the first event the rest of the queue is taken without waiting.
  do {
    deliver(event, stage);
  } while (!closed_ && SDL_PollEvent(&event));
}

void Window::deliver(const SDL_Event& event, Stage& stage) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      deliver(event.window, stage);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || !stage.inForeground()) break;
      finger_ = stagePoint(event.button.x, event.button.y, stage);
      if (finger_) stage.finger().down(*finger_);
      break;
    case SDL_MOUSEMOTION:
      slide(stagePoint(event.motion.x, event.motion.y, stage), stage);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) lift(stage);
      break;
  }
}

void Window::deliver(const SDL_WindowEvent& event, Stage& stage) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      damaged_ = true;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      lift(stage);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimized_ = false;
      break;
  }
  // Runs after each window event; the stage ignores a value it already has.
  stage.setForeground(focused_ && !minimized_);
}

std::optional<Point> Window::stagePoint(int x, int y, const Stage& stage) const {
  int width = 0;
  int height = 0;
  // Mouse events count in window units, which on a high-density display can differ from the pixels
  // that are drawn.
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Matrix toWindow = fitInto(stage.view(), {0, 0, 1.0 * width, 1.0 * height});
  const Point point = toWindow.inverse()(Point{x + 0.5, y + 0.5});
  return visibleArea(stage).contains(point) ? std::optional(point) : std::nullopt;
}

void Window::slide(std::optional<Point> to, Stage& stage) {
  if (!finger_) return;
  if (!to) return lift(stage);
  finger_ = to;
  stage.finger().move(*to);
}

void Window::lift(Stage& stage) {
  // finger_ is emptied first, so a second lift does nothing.
  if (const auto last = std::exchange(finger_, std::nullopt)) stage.finger().up(*last);
}

}  // namespace tolvane
