/*
 * Answers, for one frame number, what value a track has and whether a placement is there.
 */
#include "runtime/assets/Symbol.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

double Track::at(int frame) const {
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // The search leaves last.frame <= frame < next->frame, so the divisor is above zero even when
  // two keys share a frame.
  return std::lerp(last.value, next->value,
                   last.ease((frame - last.frame) / (next->frame - last.frame)));
}

bool Placement::existsOn(int frame) const {
  return during.empty() || std::ranges::any_of(during, [frame](const Span& span) {
           return frame >= span.first && frame <= span.last;
         });
}

}  // namespace tolvane
