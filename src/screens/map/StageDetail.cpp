/*
 * Fills the stage board from the text tables, the save and freshly made figures. The scene sets
 * selectedStage and then calls setStageBoard, whose four steps all read that index. The board
 * doesn't move itself: its two buttons pass the decision back to the scene, which slides it.
 */
#include "screens/map/StageDetail.h"

#include <string>

#include "runtime/core/Strings.h"
#include "runtime/display/TextField.h"
#include "screens/Portraits.h"
#include "screens/map/StageSelectScene.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

constexpr double rescuedScale = 0.6;
constexpr ShadowScales shadowScales{.usual = 0.4, .lastBoss = 0.25};
constexpr double enemyX = -160;

}  // namespace

void StageDetail::_ini(Main& owner, StageSelectScene& stageSelectScene) {
  main = &owner;
  // The scene is captured by reference, so it has to outlive these listeners, which _remove
  // clears.
  listeners_ += child("startButton").onTap([this, &stageSelectScene] {
    main->soundMaster.playSE("buttonSound");
    stageSelectScene.showStockScene();
  });
  listeners_ += child("cancelButton").onTap([this, &stageSelectScene] {
    main->soundMaster.playSE("cancelSound");
    stageSelectScene.closeStageDetail();
  });
}

void StageDetail::setStageBoard() {
  showTexts();
  showBoss();
  showEnemy();
  showBackground();
}

void StageDetail::showTexts() {
  const auto show = [this](std::string_view field, const TextTable& table) {
    child<TextField>(field).setText(table.at(selectedStage));
  };
  show("titleText", main->stageTitleTextArray);
  show("bossName.bossNameText", main->bossNameTextArray);
  show("stageDetailBoard.detailText", main->stageDetailTextArray);
  show("missionBoard.missionText", main->missionTextArray);

  const std::string progress = MyUtil::outOf(main->so.data.missionPassage.at(selectedStage),
                                             Main::missionNeedCount.at(selectedStage));
  // The mission table holds more than the stages' missions: the entry at missionProgressLine is
  // the heading that goes above the count.
  missionBoard.child<TextField>("missionProcessText")
      .setText(main->missionTextArray.at(Main::missionProgressLine) + "\n" + progress);
}

void StageDetail::showBoss() {
  const bool cleared = main->so.data.releaseStages.at(selectedStage);
  // The pointer is empty until the board is first filled. After that the old figure must leave the
  // icon, or it would stay there together with the new one.
  if (bossShadow) bossShadow->removeFromParent();
  // A cleared stage shows its rescued bread openly; any other shows only the boss's shadow, with
  // the question mark visible.
  bossShadow = cleared ? makeRescuedBread(stage(), selectedStage, rescuedScale)
                       : makeBossShadow(stage(), selectedStage, shadowScales);
  stageIcon.addChild(bossShadow).name = "bossShadow";

  Clip& question = stageIcon.child("question");
  question.visible = !cleared;
  // The figure has just been added to the same clip, so the mark is raised again to stand in front
  // of it.
  question.raise();
}

void StageDetail::showEnemy() {
  if (sampleEnemy) sampleEnemy->removeFromParent();
  sampleEnemy = stage().make(numbered("Enemy", selectedStage));
  sampleEnemy->x = enemyX;
  missionBoard.addChild(sampleEnemy).name = "sampleEnemy";
}

void StageDetail::showBackground() {
  swapInCentred(stageIcon.child("stageIconBackground"),
                *stage().makeBitmap(numbered("StageIconBackground", selectedStage)));
}

}  // namespace tolvane
