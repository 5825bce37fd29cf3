/*
 * Makes an SDL window for OpenGL and a renderer that draws into it, throwing if there is no
 * window.
 */
#include "desktop/graphics/Offscreen.h"

#include <SDL.h>

namespace tolvane {

Offscreen::Offscreen(int width, int height, const Fonts& fonts)
    : window_(own(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL),
                  "cannot draw without a display")),
      renderer_(*window_, fonts) {}

}  // namespace tolvane
