/*
 * Makes the boss and bread pictures of a stage from symbols numbered by stage index, and swaps a
 * picture in for one already placed in a layout.
 */
#include "screens/Portraits.h"

#include "runtime/Stage.h"
#include "runtime/core/Strings.h"
#include "shell/Balance.h"
#include "shell/MyUtil.h"

namespace tolvane {

std::shared_ptr<Clip> makeBoss(Stage& stage, int stageIndex) {
  return stage.make(numbered("Boss", stageIndex));
}

std::shared_ptr<Clip> makeBossShadow(Stage& stage, int stageIndex, ShadowScales scales) {
  constexpr double shadowLightness = -0.9;
  auto boss = makeBoss(stage, stageIndex);
  boss->setScale(stageIndex == Balance::lastStage ? scales.lastBoss : scales.usual);
  MyUtil::meidoChange(*boss, shadowLightness);
  return boss;
}

std::shared_ptr<Clip> makeRescuedBread(Stage& stage, int stageIndex, double scale) {
  auto bread = stage.make(numbered("BossAfter", stageIndex));
  bread->setScale(scale);
  return bread;
}

// `old` must have a parent, and leaves it last because the parent is reached through it. As the
// name passes on, a later lookup by that name finds the new picture and can replace it again. The
// scale is not taken over.
void replacePicture(DisplayObject& old, DisplayObject& picture) {
  picture.name = old.name;
  picture.moveTo(old.position());
  old.parent()->addChildAt(picture, 0);
  old.removeFromParent();
}

}  // namespace tolvane
