#pragma once

#include "desktop/graphics/Renderer.h"

namespace tolvane {

/// A renderer of a fixed size that needs no display.
class Offscreen {
 public:
  Offscreen(int width, int height, const Fonts& fonts);

  Renderer& renderer() { return renderer_; }

 private:
  SdlVideo video_{SdlVideo::Output::Offscreen};
  SdlHandle<SDL_Window> window_;
  Renderer renderer_;
};

}  // namespace tolvane
