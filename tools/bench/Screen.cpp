/*
 * Draws the game's stage into an offscreen target and waits for the driver, so that callers can
 * time finished frames. The stage fills a draw list, which the renderer then draws scaled to the
 * phone's screen.
 */
#include "Screen.h"

#include <SDL.h>

#include "desktop/graphics/Viewport.h"

namespace tolvane {
namespace {

Rect pixelsOf(Harness& game) {
  const DeviceInfo& info = game.phone().system().info();
  return {0, 0, static_cast<double>(info.screenWidth), static_cast<double>(info.screenHeight)};
}

int side(double whole, Screen::Extent extent) {
  return extent == Screen::Extent::Whole ? static_cast<int>(whole) : 4;
}

}  // namespace

Screen::Screen(Harness& game, Extent extent)
    : game_(game),
      pixels_(pixelsOf(game)),
      offscreen_(side(pixels_.width, extent), side(pixels_.height, extent), game.phone().fonts()),
      releases_(game.phone().system().texturesReleased.listen(
          [this] { offscreen_.renderer().releaseTextures(); })) {}

void Screen::draw() {
  const Stage& stage = game_.stage();
  stage.draw(visibleArea(stage), list_);
  // Fits to the full screen even for a corner, which keeps the sizes of pictures and glyphs.
  offscreen_.renderer().draw(list_, fitInto(stage.view(), pixels_));
  finishDrawing();
}

void finishDrawing() {
  // SDL may still hold back batched calls, so they are handed over before the wait.
  SDL_RenderFlush(SDL_GetRenderer(SDL_GL_GetCurrentWindow()));
  reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

}  // namespace tolvane
