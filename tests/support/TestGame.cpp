/*
 * Puts a game into a chosen scene with its introductions marked as seen, and waits out scene
 * switches. The constructor finishes editing the save before it asks for the scene, so the scene
 * starts from the prepared values. A switch that does not end throws instead of letting a test go
 * on.
 */
#include "support/TestGame.h"

namespace tolvane {

void skipIntroductions(SaveData& save) {
  save.op = save.pushFlg = save.inductionReview = true;
  save.tutorial = save.tutorialStock = save.finishTutorial = save.bossTutorial = true;
  save.tutorialItem0 = save.tutorialItem1 = save.tutorialFlour = save.tutorialMoney = true;
}

Rect bannerArea(const Main& main) {
  // On a display as wide as the stage and 200 units higher, the band starts at stageHeight + 100 -
  // 100, just below the stage.
  const double beside = main.displayWidth - Main::stageWidth;
  const double below = main.displaynHeight - Main::stageHeight;
  return {-beside / 2, Main::stageHeight + below / 2 - 100, Main::stageWidth + beside, 100};
}

TestGame::TestGame(SceneId scene, const Prepare& prepare, Launch launch)
    : Harness(std::move(launch)) {
  // This comes before prepare, so that a test can take back single flags.
  skipIntroductions(save());
  if (prepare) prepare(save());
  main().soundSet();
  goTo(scene);
}

SaveData TestGame::stored() {
  return SaveData::readFrom(readObjectFile(stage().device().files, "tolvane_prim").object.value());
}

std::string TestGame::sceneName() {
  return main().targetScene() ? main().targetScene()->name : "";
}

void TestGame::awaitStart() {
  if (!waitUntil([this] { return !main().isSwitching(); })) {
    throw std::runtime_error("the curtain stays closed");
  }
}

void TestGame::awaitCurtain() {
  awaitStart();
  // A scene may halt the game with the curtain still about.
  const Clip& loading = find("/loading");
  if (!waitUntil([&] { return !loading.visible || stage().frameRate() == 0; })) {
    throw std::runtime_error("the curtain does not leave");
  }
}

void TestGame::goTo(SceneId scene) {
  main().toScene(scene);
  awaitCurtain();
}

}  // namespace tolvane
