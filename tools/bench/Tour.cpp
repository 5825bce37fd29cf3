#include "Tour.h"

#include "runtime/core/Strings.h"
#include "support/BakeryPlayer.h"
#include "support/BattlePlayer.h"
#include "support/MapPlayer.h"
#include "support/StoryReader.h"

namespace tolvane {
namespace {

/// Long enough for the boss to move and to drop its weapon.
constexpr auto bossFightTime = 8s;

void tourTitle(TestGame& game) {
  game.wait(2s);
  game.tap("lineBtn");
  game.wait(1s);
}

void tourStory(TestGame& game) {
  while (StoryReader(game).awaitPause()) game.tap(stageCentre);
}

void tourBakery(TestGame& game) {
  BakeryPlayer player(game);
  player.harvest();
  player.bake(5);
  player.levelUp(1);
  player.process(1, 5);
  player.turnTo(Page::Oven);
  game.tap("settingButton");
  game.wait(1s);
}

/// Every page of the island, a board and the picker; then every entry of the book with its boss.
void tourMap(TestGame& game) {
  MapPlayer player(game);
  player.turnTo(0);
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    player.turnTo(stage);
    player.openEntry(stage);
    for (const char* button : {"talkButton1", "talkView.closeButton", "closeButton"}) {
      player.tapAndSettle(std::string("breadDetailView.") + button);
    }
    player.tapAndSettle("picturebookView.closeButton");
  }
  player.openStage(Balance::lastStage);
  player.openPicker();
}

/// Shows every part of the field, without the walk.
void sweep(Clip& field, const std::function<void()>& look) {
  const Point start = field.position();
  field.moveTo(0, 0);
  const Rect all = field.bounds();
  for (int row = 0; row * Stage::height < all.height; ++row) {
    for (int column = 0; column * Stage::width < all.width; ++column) {
      field.moveTo(-all.left - column * Stage::width, -all.top - row * Stage::height);
      look();
    }
  }
  field.moveTo(start);
}

void tourBattle(TestGame& game, const std::function<void()>& look) {
  BattlePlayer player(game);
  FieldScene& battle = player.battle();
  player.begin();
  sweep(*battle.field, look);

  Enemy& enemy = *battle.enemies.enemys.front();
  enemy.setDefalutPoint(battle.swarm.leaderBread->position());
  enemy.currentHP = 0;
  game.wait(3s);

  battle.questions.setGotoBossButton();
  player.enterArena();
  Boss& boss = *battle.bossFight.bosses.front();
  const Duration start = game.clock().running();
  player.fightBoss([&] {
    // Worn down at an even pace, so that it shows all its bodies whatever the swarm's strength.
    const double left = 1 - toSeconds(game.clock().running() - start) / toSeconds(bossFightTime);
    if (!battle.bossFight.isBeaten()) boss.currentHP = static_cast<int>(boss.MAX_HP * left);
    boss.attackValue = 1;
    return false;
  });
  if (!battle.bossFight.isBeaten()) throw std::runtime_error("the boss was not beaten");
  player.awaitResult();
}

}  // namespace

void tour(TestGame& game, SceneId scene, const std::function<void()>& look) {
  game.main().opNumber = Main::Opening::Replay;
  game.goTo(scene);
  Timer frames(game.stage().timers(), Frames(1), Timer::Repeat::Forever, look);
  frames.start();
  look();
  switch (scene) {
    case SceneId::Title:
      return tourTitle(game);
    case SceneId::Opening:
    case SceneId::Ending:
      return tourStory(game);
    case SceneId::Increase:
      return tourBakery(game);
    case SceneId::StageSelect:
      return tourMap(game);
    default:
      return tourBattle(game, look);
  }
}

}  // namespace tolvane
