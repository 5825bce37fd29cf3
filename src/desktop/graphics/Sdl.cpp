#include "desktop/graphics/Sdl.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace tolvane {

void SdlDelete::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void SdlDelete::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}
void SdlDelete::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}
void SdlDelete::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

void failInSdl(std::string_view problem) {
  throw std::runtime_error(std::string(problem) + " (" + SDL_GetError() + ")");
}

SdlVideo::SdlVideo(Output output) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (output == Output::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failInSdl("there is no display to show the game on");
}

SdlVideo::~SdlVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace tolvane
