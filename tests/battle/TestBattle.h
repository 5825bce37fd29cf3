#pragma once

#include <gmock/gmock.h>

#include "shell/MyUtil.h"
#include "support/BattlePlayer.h"
#include "support/TestGame.h"

namespace tolvane {

/// The first stage's index is 0, the last one's this.
inline constexpr int lastStage = Balance::lastStage;

/// Stands in for each scene that is no battle.
struct BareScene : Scene {
  BareScene(Main& owner, SceneId sceneId) : Scene(owner, "Dimmer"), id(sceneId) {}

  const SceneId id;
};

/// A battle whose party is the whole stock, standing at its first talk or label.
class TestBattle : public TestGame {
 public:
  struct Setup {
    int stage = 0;
    int units = 20;
    int kind = 0;
    Prepare prepare{};
    Launch launch{};
  };

  explicit TestBattle(const Setup& setup);
  static Launch withBareNeighbours(Launch launch);

  /// Plays up to just before the first frame of the boss fight. The mission must have been met.
  void goToArena();
  /// Sends every enemy far away, so that nothing bothers the swarm at its start.
  void clearTheWay();
  /// Puts something of the field right where the first unit is.
  void bringToSwarm(std::string_view path);
  /// Stops the swarm, and stands it on the enemy for a fight without a chase.
  void pileOnto(Enemy& enemy);
  /// The frames that pass until `happened`.
  int framesUntil(const std::function<bool()>& happened);

  Enemy& enemy(int index = 0);
  int units() const { return static_cast<int>(battle.swarm.breads.size()); }
  /// How often a sound was among the events since they were last read.
  int timesHeard(std::string_view symbol);

  /// Taps a share button, and gives the message.
  std::string share(std::string_view path);
  /// Where the switch under way leads. The battle is gone afterwards.
  SceneId nextScene();

  BattlePlayer player{*this};
  FieldScene& battle = scene<FieldScene>();
};

/// For `Setup::prepare`.
void meetAllMissions(SaveData& save);

}  // namespace tolvane
