#pragma once

#include <functional>

#include "support/TestGame.h"

namespace tolvane {

/// Goes to a scene and plays through all that it can show, on a late save. `look` is called for
/// every frame's worth of time.
void tour(TestGame& game, SceneId scene, const std::function<void()>& look);

}  // namespace tolvane
