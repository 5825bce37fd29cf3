#pragma once

#include <cstdint>
#include <vector>

#include "runtime/assets/Symbol.h"

namespace tolvane {

/// Props strewn over an area, the same way at every start.
struct Scatter {
  std::vector<const Image*> images;
  int count;
  Rect area;
  std::uint64_t seed;
  double smallest;
  double largest;
  bool flip;

  /// Appends the props to `siblings`, clear of each other and of the pictures and clips that are
  /// there already. A prop that finds no room is left out.
  void addTo(std::vector<Placement>& siblings) const;
};

}  // namespace tolvane
