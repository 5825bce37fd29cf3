#include "shell/Scene.h"

#include "shell/Main.h"

namespace tolvane {

Scene::Scene(Main& owner, std::string_view symbolName)
    : Clip(owner.stage(), symbolName), main(owner) {}

void Scene::_start() {
  if (phase_ != Phase::Built) return;
  phase_ = Phase::Running;
  onStart();
}

void Scene::_remove() {
  if (phase_ != Phase::Running) return;
  phase_ = Phase::Removed;
  listeners.clear();
  onRemove();
}

}  // namespace tolvane
