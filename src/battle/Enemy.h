#pragma once

#include <string_view>

#include "runtime/display/Clip.h"

namespace tolvane {

class FieldScene;
class Main;

enum class EnemyStatus {
  /// No unit is near.
  Wait,
  /// A unit is in its notice area.
  Notice,
  /// A unit is on its body.
  Attack,
};

/// A field enemy: it patrols round its home, walks at a swarm that it notices, and presses down on
/// the units that touch it.
class Enemy : public Clip {
 public:
  using Clip::Clip;

  virtual void _ini(Main& owner, FieldScene& scene, std::string_view imageName);
  /// Follows the contact test, which has set `enemyStatus` and `unitsOnBody`.
  virtual void enterFrame();
  /// True when that kills it: at exactly 0 it still stands.
  virtual bool changeHP(int value);
  virtual void killedAnimation();

  void setMaxHP(int value) { MAX_HP = currentHP = value; }
  /// Puts it there, and makes the place its home.
  void setDefalutPoint(Point point);
  /// Makes it as good as new, for its return to the field.
  void resetStatus();

  Clip* body = &child("body");
  DisplayObject& attention = child<DisplayObject>("attention");
  EnemyStatus enemyStatus = EnemyStatus::Wait;
  int unitsOnBody = 0;

  int MAX_HP = 150;
  int currentHP = MAX_HP;
  /// The units that one bite takes.
  int attackValue = 1;
  /// The frames between two presses; every unit on its body adds one.
  int attackInterbal = 24;
  int haveMoney = 30;

 protected:
  virtual void attackAnimation() { pressAction(); }
  virtual void onCompleteKilledAnimation();

  Main* main = nullptr;
  FieldScene* fieldScene = nullptr;
  /// It walks and patrols.
  bool backDefaultPosition = true;
  /// These two may be missing.
  DisplayObject* hpMaterMask = find("hpMater.hpMaterMask");
  std::shared_ptr<Clip> damageEffect;

 private:
  void setCharactorImage(std::string_view imageName);
  void moveBread(Point goal);
  void moveSqure();
  void countTowardPress();
  void pressAction();
  void startDamageEffect();

  Point defaultPoint;
  int attackInterbalCount = 0;
  Tween moveSqureTween;
};

}  // namespace tolvane
