#pragma once

#include <bitset>
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Shapes.h"

namespace tolvane {

class FieldScene;
class Main;

/// One bread: a unit of the swarm in a battle, a plain figure elsewhere. Its picture is 72 across
/// and centred on its origin.
class Bread : public Clip {
 public:
  using Clip::Clip;

  /// A plain figure has no `scene`, and is never given a frame step.
  void _ini(Main& owner, FieldScene* scene, int breadNumber);
  void enterFrame();

  /// One hop, unless it is in the air already.
  void startJumpAnimation();
  /// Puts the knock-out in the figure's place, for good.
  void startRemoveAnimation();

  void setAttackEffect() { switchOn(attackUp_); }
  void removeAttackEffect() { switchOff(attackUp_); }
  void setBarrierEffect() { switchOn(barrier_); }
  void removeBarrierEffect() { switchOff(barrier_); }
  bool powerUp() const { return attackUp_.on; }
  bool barrier() const { return barrier_.on; }

  /// The kind.
  int number = 0;
  int power = 10;
  /// In units a frame.
  double speed = 5;
  /// What hops, and what the contact tests measure.
  std::shared_ptr<Container> body;
  /// Bit i: it touches the enemy at position i of the battle's list.
  std::bitset<10> attackFlagForEnemyNumbers;

 private:
  struct ItemEffect {
    std::shared_ptr<Picture> overlay;
    bool on = false;
    int itemCount = 0;
  };

  void changeBreadKind(int kind);
  void setBody(std::shared_ptr<Container> figure);
  void stepAttackCycle();
  void changeAttackingAnimationStatus(bool attacking);
  void switchOn(ItemEffect& effect);
  void switchOff(ItemEffect& effect);
  void step(ItemEffect& effect);
  void setNearLimitItem(const ItemEffect& effect);

  Clip& bread = child("bread");
  Main* main = nullptr;
  FieldScene* fieldScene = nullptr;
  std::shared_ptr<Picture> breadBitmap;
  std::shared_ptr<Clip> deadBread;
  int attackDelayCount = 0;
  ItemEffect attackUp_;
  ItemEffect barrier_;
  /// The effect whose overlay blinks; one at a time.
  const ItemEffect* blinking_ = nullptr;
  Tween animationTween;
  Tween nearLimitTween;
};

}  // namespace tolvane
