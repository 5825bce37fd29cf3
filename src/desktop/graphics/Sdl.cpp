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

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep some memory to the end. Once they are unloaded the leak checker would take
// it for lost, and could not even tell whose it is; so under the sanitizers they stay loaded.
extern "C" int dlclose(void* /*library*/) noexcept {
  return 0;
}
// SDL never shuts down the desktop's message bus.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
