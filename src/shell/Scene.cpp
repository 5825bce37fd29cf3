/*
 * Guards a scene's life so that its hooks run at most once and in order.
 */
#include "shell/Scene.h"

#include "runtime/assets/Library.h"
#include "shell/Main.h"

namespace tolvane {

Scene::Scene(Main& owner, const Symbol& symbol) : Clip(owner.stage(), symbol), main(owner) {}

Scene::Scene(Main& owner, std::string_view symbolName)
    : Scene(owner, owner.stage().library().symbol(symbolName)) {}

void Scene::_start() {
  if (phase_ != Phase::Built) return;
  // Set before the hook, so that a scene which asks for the next one from `onStart` already counts
  // as running and gets its `onRemove`.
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
