#pragma once

#include "desktop/graphics/Offscreen.h"
#include "drive/Harness.h"

namespace tolvane {

/// Draws a harnessed game as the window would.
class Screen {
 public:
  /// A `Corner` loads all that the whole screen needs, at the same sizes, but fills only a few
  /// pixels. That leaves what a frame costs besides the work of a graphics card.
  enum class Extent { Whole, Corner };

  Screen(Harness& game, Extent extent);

  /// Returns when the last pixel is drawn.
  void draw();
  std::size_t textureBytes() { return offscreen_.renderer().textureBytes(); }

 private:
  Harness& game_;
  Rect pixels_;
  Offscreen offscreen_;
  Subscription releases_;
  DrawList list_;
};

/// Waits until the graphics driver has done all that it was asked to.
void finishDrawing();

}  // namespace tolvane
