/*
 * Builds and animates one bread, from its picture and values to its hop, its attack pictures, its
 * two item effects and its knock-out. `_ini` must run before anything else, as it sets the
 * pointers and makes the pictures that the rest uses. In battle, `Combat` sets the contact flags,
 * and `enterFrame` turns them into the attack cycle and counts down the item effects.
 */
#include "battle/Bread.h"

#include "battle/FieldScene.h"
#include "runtime/core/Strings.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr double pictureScale = 0.75;
constexpr double hopHeight = 60;
/// The attack cycle counts from 0 to one past this, and shows the attack picture in its latter
/// half.
constexpr int attackDelay = 24;
/// An item's effect ends when its count of frames has passed this, and blinks in the last third.
constexpr int itemCountMax = 480;

}  // namespace

void Bread::_ini(Main& owner, FieldScene* scene, int breadNumber) {
  main = &owner;
  fieldScene = scene;
  number = breadNumber;
  changeBreadKind(number);
  deadBread = stage().make(numbered(stage().random().below(2) == 0 ? "DeadA" : "DeadB", number));
  attackUp_.overlay = std::make_shared<Picture>(stage(), main->attackBitmap);
  barrier_.overlay = std::make_shared<Picture>(stage(), main->barrierBitmap);
  attackUp_.overlay->name = "attackBitmap";
  barrier_.overlay->name = "barrierBitmap";
}

void Bread::changeBreadKind(int kind) {
  breadBitmap = std::make_shared<Picture>(stage(), main->bread(kind));
  breadBitmap->name = "breadBitmap";
  breadBitmap->setScale(pictureScale);
  breadBitmap->moveCornerTo({-breadBitmap->width() / 2, breadBitmap->height() / 2});
  setBody(stage().makeContainer());
  body->addChild(breadBitmap);

  // The level tables have no row for kind 0, so kind 1 reads row 0. Kind 0 keeps the power it has,
  // 10 in a new bread.
  if (kind > 0) {
    power = Balance::breadLevelValuesArray.at(kind - 1).at(main->so.data.breadLevels.at(kind - 1));
  }
  speed = Balance::breadSpeedValues.at(kind);
}

void Bread::setBody(std::shared_ptr<Container> figure) {
  if (body) body->removeFromParent();
  body = std::move(figure);
  bread.addChild(body).name = "body";
}

void Bread::enterFrame() {
  stepAttackCycle();
  step(attackUp_);
  step(barrier_);
}

void Bread::stepAttackCycle() {
  const auto& enemys = fieldScene->enemies.enemys;
  const std::size_t listed = enemys.empty() ? fieldScene->bossFight.bosses.size() : enemys.size();
  // Clears the flags of positions that are no longer in the list. With two enemies left, the mask
  // is (1 << 2) - 1 = 3, which keeps bits 0 and 1.
  attackFlagForEnemyNumbers &= (1U << listed) - 1;

  if (attackFlagForEnemyNumbers.none()) {
    changeAttackingAnimationStatus(false);
  } else if (attackDelayCount > attackDelay) {
    attackDelayCount = 0;
  } else {
    // Counts 0 to 12 show the plain picture and 13 to 24 the attack. The frame that resets the
    // count leaves the attack picture up, so a cycle has 26 frames, half of them attacking.
    changeAttackingAnimationStatus(attackDelayCount++ > attackDelay / 2);
  }
}

void Bread::changeAttackingAnimationStatus(bool attacking) {
  breadBitmap->setImage(attacking ? main->breadAttack(number) : main->bread(number));
  if (attacking && !fieldScene->isNoDamage) main->playAttackBreadSound();
}

void Bread::switchOn(ItemEffect& effect) {
  effect.on = true;
  Picture& overlay = body->addChild(effect.overlay);
  overlay.moveCornerTo({-overlay.width() / 2, overlay.height() / 3});
}

void Bread::switchOff(ItemEffect& effect) {
  effect.on = false;
  effect.overlay->removeFromParent();
  // The blink belongs to one effect, so ending the other must not stop it. The alpha goes back to
  // 1 because the tween may stop halfway through a fade, and the same overlay is used again next
  // time.
  if (blinking_ != &effect) return;
  blinking_ = nullptr;
  nearLimitTween.stop();
  effect.overlay->alpha = 1;
}

void Bread::step(ItemEffect& effect) {
  if (!effect.on) return;
  if (effect.itemCount > itemCountMax) {
    switchOff(effect);
    effect.itemCount = 0;
  } else if (effect.itemCount++ > itemCountMax * 2 / 3) {
    setNearLimitItem(effect);
  }
}

void Bread::setNearLimitItem(const ItemEffect& effect) {
  // `step` calls this every frame near the limit, so the test keeps the tween from being started
  // anew. A second effect that is refused here asks again each frame, and gets its turn when the
  // first has ended.
  if (blinking_) return;
  blinking_ = &effect;
  nearLimitTween = animateForever(
      sequence(to(*effect.overlay).alpha(0).in(300ms), to(*effect.overlay).alpha(1).in(300ms)));
}

void Bread::startJumpAnimation() {
  if (animationTween.isPlaying()) return;
  animationTween = animate(sequence(to(*body).byY(-hopHeight).in(300ms).ease(cubicOut),
                                    to(*body).byY(+hopHeight).in(300ms).ease(cubicIn)));
}

void Bread::startRemoveAnimation() {
  // The item overlays are children of the old body, so they leave the display with it.
  setBody(deadBread);
  deadBread->gotoAndPlay(1);
}

}  // namespace tolvane
