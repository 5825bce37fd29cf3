#include "app/Scenes.h"

#include "battle/FieldScene.h"

namespace tolvane {

SceneTable gameScenes() {
  SceneTable scenes;

  // Screens

  // Bakery

  // Battle
  for (int index = 0; index < Balance::totalStages; ++index) {
    scenes.bind(fieldOf(index),
                [index](Main& main) { return std::make_shared<FieldScene>(main, index); });
  }

  return scenes;
}

}  // namespace tolvane
