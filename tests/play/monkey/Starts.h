#pragma once

#include <array>

#include "Dice.h"
#include "shell/save/SaveData.h"

namespace tolvane {

/// A kind of save that the monkey is let loose on.
struct Start {
  const char* name;
  /// Is given a new game's save.
  void (*prepare)(SaveData&, Dice&);
};

extern const std::array<Start, 8> starts;

}  // namespace tolvane
