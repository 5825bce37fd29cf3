/*
 * Builds the table from scene ids to classes. The screens and the bakery have fixed ids; a battle
 * field's id follows from the stage index in its class.
 */
#include "app/Scenes.h"

#include "bakery/IncreaseScene.h"
#include "battle/StageScenes.h"
#include "screens/TitleScene.h"
#include "screens/map/StageSelectScene.h"
#include "screens/story/EndingScene.h"
#include "screens/story/OpeningScene.h"

namespace tolvane {
namespace {

// The id comes from `stageIndex` and not from the place in the list, so reordering the classes
// changes nothing.
template <class... Stages>
void bindStages(SceneTable& scenes) {
  // Leaving out a stage fails to compile.
  static_assert(sizeof...(Stages) == Balance::totalStages);
  (scenes.bind<Stages>(fieldOf(Stages::stageIndex)), ...);
}

}  // namespace

SceneTable gameScenes() {
  SceneTable scenes;

  // Screens
  scenes.bind<TitleScene>(SceneId::Title);
  scenes.bind<OpeningScene>(SceneId::Opening);
  scenes.bind<EndingScene>(SceneId::Ending);
  scenes.bind<StageSelectScene>(SceneId::StageSelect);

  // Bakery
  scenes.bind<IncreaseScene>(SceneId::Increase);

  // Battle
  bindStages<FirstFieldScene, SecondFieldScene, ThirdFieldScene, FourthFieldScene, FifthFieldScene,
             SixthFieldScene, SeventhFieldScene, EighthFieldScene, NineFieldScene, TenFieldScene,
             ElevenFieldScene, TwelveFieldScene, ThirteenFieldScene, FourteenFieldScene,
             FifteenFieldScene>(scenes);

  return scenes;
}

}  // namespace tolvane
