#pragma once

#include <array>

#include "battle/Enemy.h"

namespace tolvane {

/// A stage's boss. It keeps its HP in the save, and shows it in four ever more broken bodies.
/// `BossFight` moves it and drops its weapon.
class Boss : public Enemy {
 public:
  using Enemy::Enemy;

  void _ini(Main& owner, FieldScene& scene, std::string_view imageName) override;
  void enterFrame() override;
  bool changeHP(int value) override;
  void killedAnimation() override;
  /// Turns it into the rescued bread.
  void onCompleteKilledAnimation() override;

  /// Picks the body for the quarter that its HP is in.
  void setBossBody(bool isSoundPlay = true);

  int bossNumber = 0;
  int flourSize = 0;

 private:
  void attackAnimation() override;
  void finishKilledAnimation();
  void wear(Clip& node);

  /// From whole to falling apart.
  std::array<std::shared_ptr<Clip>, 4> nodes;
};

}  // namespace tolvane
