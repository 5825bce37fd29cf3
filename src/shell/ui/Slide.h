#pragma once

#include "runtime/display/DisplayObject.h"

namespace tolvane {

/// A large pop-up's way between its place below the screen and its place on it.
struct Slide {
  static constexpr auto time = 500ms;
  double hiddenY;
  double shownY;

  Motion up(DisplayObject& popup) const {
    return to(popup).y(shownY).from(hiddenY).in(time).ease(backOut);
  }
  /// The way up in reverse, from wherever the pop-up has got to.
  Motion down(DisplayObject& popup) const { return to(popup).y(hiddenY).in(time).ease(backIn); }
};

}  // namespace tolvane
