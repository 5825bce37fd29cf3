#pragma once

#include "runtime/assets/Symbol.h"
#include "shell/Balance.h"
#include "shell/Scene.h"
#include "shell/SceneTable.h"

namespace tolvane {

/// A scene that shows nothing and does nothing.
class EmptyScene : public Scene {
 public:
  explicit EmptyScene(Main& owner) : Scene(owner, blank_) {}

 private:
  static inline const Symbol blank_{};
};

/// A table in which `factory` builds every scene.
inline SceneTable allScenesFrom(const SceneTable::Factory& factory) {
  SceneTable scenes;
  for (int id = 0; id <= static_cast<int>(fieldOf(Balance::lastStage)); ++id) {
    scenes.bind(static_cast<SceneId>(id), factory);
  }
  return scenes;
}

inline SceneTable emptyScenes() {
  return allScenesFrom([](Main& main) { return std::make_shared<EmptyScene>(main); });
}

}  // namespace tolvane
