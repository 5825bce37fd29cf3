/*
 * Builds a scene through the factory bound to its id and gives it its instance name.
 */
#include "shell/SceneTable.h"

#include <array>

#include "shell/Scene.h"

namespace tolvane {
namespace {

/// The instance names, in the order of `SceneId`.
constexpr std::array sceneNames{
    "titleScene",       "openingScene",       "endingScene",        "increaseScene",
    "stageSelectScene", "firstFieldScene",    "secondFieldScene",   "thirdFieldScene",
    "fourthFieldScene", "fifthFieldScene",    "sixthFieldScene",    "seventhFieldScene",
    "eighthFieldScene", "nineFieldScene",     "tenFieldScene",      "elevenFieldScene",
    "twelveFieldScene", "thirteenFieldScene", "fourteenFieldScene", "fifteenFieldScene",
};

}  // namespace

// `at` throws for an id without a factory or a name. `fieldOf(2)` is 5 + 2 = 7, which picks
// `thirdFieldScene`, so the names must keep the order of the ids.
std::shared_ptr<Scene> SceneTable::make(SceneId id, Main& main) const {
  auto scene = factories_.at(id)(main);
  scene->name = sceneNames.at(static_cast<std::size_t>(id));
  return scene;
}

}  // namespace tolvane
