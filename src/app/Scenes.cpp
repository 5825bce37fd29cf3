#include "app/Scenes.h"

namespace tolvane {

SceneTable gameScenes() {
  SceneTable scenes;

  // Screens

  // Bakery

  // Battle

  return scenes;
}

}  // namespace tolvane
