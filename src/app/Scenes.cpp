#include "app/Scenes.h"

#include "bakery/IncreaseScene.h"
#include "battle/FieldScene.h"
#include "screens/TitleScene.h"
#include "screens/map/StageSelectScene.h"
#include "screens/story/EndingScene.h"
#include "screens/story/OpeningScene.h"

namespace tolvane {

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
  for (int index = 0; index < Balance::totalStages; ++index) {
    scenes.bind(fieldOf(index),
                [index](Main& main) { return std::make_shared<FieldScene>(main, index); });
  }

  return scenes;
}

}  // namespace tolvane
