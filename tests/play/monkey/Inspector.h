#pragma once

#include <memory>
#include <vector>

#include "drive/Harness.h"

namespace tolvane {

/// Checks what must hold at every moment, and throws when something does not.
class Inspector {
 public:
  explicit Inspector(Harness& game) : game_(game) {}

  void inspect();

 private:
  struct Visit {
    std::weak_ptr<Scene> scene;
    std::optional<Duration> leftBy{};
  };

  void checkSave();
  void checkLeftScenes();
  void checkTexts();

  Harness& game_;
  std::vector<Visit> visits_;
};

}  // namespace tolvane
