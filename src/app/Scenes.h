#pragma once

#include "shell/SceneTable.h"

namespace tolvane {

/// The class of each of the game's scenes.
SceneTable gameScenes();

}  // namespace tolvane
