#pragma once

#include <cstddef>

#include "runtime/core/Random.h"
#include "runtime/display/Clip.h"

namespace tolvane {

/// The last one ends on top.
template <class... Objects>
void raiseInTurn(Objects&... objects) {
  (objects.raise(), ...);
}

/// Mixes a crowd's stacking order, by as many draws as it has figures.
template <class Figures>
void raiseAtRandom(const Figures& figures, Random& random) {
  for (std::size_t draw = 0; draw < figures.size(); ++draw) {
    figures[random.below(figures.size())]->raise();
  }
}

/// Takes away the bottom child of `holder`, and puts `picture` on top, centred on its origin.
inline void swapInCentred(Container& holder, DisplayObject& picture) {
  holder.children().front()->removeFromParent();
  holder.addChild(picture);
  picture.moveCentreTo({0, 0});
}

/// Slides a gauge's mask left until only `share` of the gauge shows.
inline void fillGauge(DisplayObject& mask, double share) {
  mask.x = mask.width() * (share - 1);
}

}  // namespace tolvane
