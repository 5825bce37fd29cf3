/*
 * Keeps the gauges and labels at the screen's edges in step with the battle. start() shifts them
 * once from the stage's layout to the visible area, after which update() rewrites the bread and
 * enemy counts from the swarm and the save on each frame. The boss header, the alert banner and
 * the danger glow change when their own methods are called.
 */
#include "battle/Hud.h"

#include "battle/FieldScene.h"
#include "runtime/core/Strings.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Arranging.h"
#include "shell/ui/Wording.h"

namespace tolvane {

void Hud::start() {
  const int vertical = main.tallScreenShift();
  // An odd surplus is rounded up: 5 units too wide gives 3 for each side, 4 gives 2.
  const int horizontal = (main.displayWidth - Main::stageWidth + 1) / 2;
  for (const char* name : {"damageEffectUp", "enemyCount", "gotoBossButton"}) {
    child(name).y -= vertical;
  }
  for (const char* name : {"damageEffectDown", "footer", "breadCount", "breadCountLabel",
                           "stageSelectButton", "itemAria"}) {
    // breadCountLabel is a TextField and no Clip, hence the lookup by the common base type.
    child<DisplayObject>(name).y += vertical;
  }
  child("damageEffectLeft").x -= horizontal;
  child("damageEffectRight").x += horizontal;
  child("enemyCount.portrait").addChild(make(numbered("Enemy", scene.stageNumber)));
}

void Hud::setBreadCount() {
  const auto units = std::ssize(scene.swarm.breads);
  breadCountLabel.setText(piecesText(static_cast<int>(units)));
  fillGauge(hpBarMask, static_cast<double>(units) / Balance::totalMyBread);
}

void Hud::update() {
  setBreadCount();
  enemyCountLabel.setText(MyUtil::outOf(save().missionPassage.at(scene.stageNumber),
                                        Balance::missionNeedCount.at(scene.stageNumber)));
}

void Hud::showBossHeader() {
  for (const char* name : {"gotoBossButton", "enemyCount", "flourCount", "moneyCount"}) {
    child(name).visible = false;
  }
  Clip& bossHeader = child("bossHeader");
  bossHeader.y = 5.5 - main.tallScreenShift();
  bossHeader.child<TextField>("bossNameLabel")
      .setText(main.bossBattleNameTextArray.at(scene.stageNumber));
  bossHeader.raise();
}

void Hud::hideSwarmGauge() {
  child("breadCount").visible = breadCountLabel.visible = false;
}

void Hud::showStageAlert(std::string_view text) {
  stageAlert.visible = true;
  stageAlertText.setText(text);
  // A banner still sliding would otherwise pull the same text field against the new slide.
  alertSlide_.stop();
  alertSlide_ = animate(sequence(to(stageAlertText).x(-280).from(360).in(200ms), delay(1s),
                                 to(stageAlertText).x(-920).in(200ms))
                            .then([this] { closeStageAlert(); }));
}

void Hud::showDamageEffect() {
  for (Clip* edge : edges_) {
    edge->visible = true;
    // closeDamageEffect() leaves the edges at alpha 0, so making them visible is not enough.
    edge->alpha = 1;
  }
}

void Hud::closeDamageEffect() {
  for (Clip* edge : edges_) {
    const auto finishCloseDamageEffect = [edge] { edge->visible = false; };
    animate(to(*edge).alpha(0).in(500ms).then(finishCloseDamageEffect));
  }
}

}  // namespace tolvane
