/*
 * Works out which part of the stage is seen and how it maps onto a surface.
 */
#include "desktop/graphics/Viewport.h"

#include "runtime/Stage.h"

namespace tolvane {

Rect visibleArea(const Stage& stage) {
  constexpr double margin = 100;
  return stage.view().intersection(
      {-margin, -margin, Stage::width + 2 * margin, Stage::height + 2 * margin});
}

Matrix fitInto(const Rect& view, const Rect& surface) {
  // A view of 1000 by 1000 on 1920 by 1080 gets 1.08, which leaves 420 free on either side.
  const double scale = std::min(surface.width / view.width, surface.height / view.height);
  const Point from = view.centre();
  const Point to = surface.centre();
  return {scale, 0, 0, scale, to.x - scale * from.x, to.y - scale * from.y};
}

}  // namespace tolvane
