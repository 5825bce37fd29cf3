/*
 * Sets up a battle at a chosen stage and gives the tests their shared moves. The constructor fills
 * the party and its stock, lets the caller's prepare change the save, and binds the neighbouring
 * scenes to BareScene, which nextScene relies on to name where a battle led. The other helpers
 * move enemies, items and breads directly to save walking, and framesUntil measures what follows.
 */
#include "TestBattle.h"

#include <algorithm>

#include "runtime/core/Strings.h"
#include "runtime/core/Url.h"

namespace tolvane {

TestBattle::TestBattle(const Setup& setup)
    : TestGame(
          fieldOf(setup.stage),
          [&](SaveData& save) {
            save.myBreads.assign(setup.units, setup.kind);
            save.stockBreads.at(setup.kind) = setup.units;
            // Runs last, so that a test can override the party and stock set above.
            if (setup.prepare) setup.prepare(save);
          },
          withBareNeighbours(setup.launch)) {}

Launch TestBattle::withBareNeighbours(Launch launch) {
  for (const SceneId id : {SceneId::Title, SceneId::Opening, SceneId::Ending, SceneId::Increase}) {
    launch.scenes.bind(id, [id](Main& main) { return std::make_shared<BareScene>(main, id); });
  }
  return launch;
}

SceneId TestBattle::nextScene() {
  awaitStart();
  return scene<BareScene>().id;
}

std::string TestBattle::share(std::string_view path) {
  // Drops earlier events, so that an older share cannot be taken for this one.
  events();
  tap(path);
  for (const Event& event : events()) {
    if (event.kind == Event::Kind::Browser) {
      // The shared text is what follows the last equals sign, with its escapes undone.
      return urlUnescape(event.subject.substr(event.subject.rfind('=') + 1));
    }
  }
  throw std::runtime_error("nothing was shared");
}

void TestBattle::goToArena() {
  // Between two frames, so that the warning ends between two frames as well.
  wait(1ms);
  clearTheWay();
  player.begin();
  player.enterArena();
}

void TestBattle::clearTheWay() {
  for (Enemy* listed : battle.enemies.enemys) listed->setDefalutPoint({2800, -3000});
}

void TestBattle::bringToSwarm(std::string_view path) {
  find(path).moveTo(battle.swarm.breads.front()->position());
}

void TestBattle::pileOnto(Enemy& enemy) {
  // The breads stop walking and stay where they are put, also after this call.
  battle.canMoveBread = false;
  if (!battle.isBossBattle) enemy.setDefalutPoint(stageCentre);
  for (const auto& bread : battle.swarm.breads) bread->moveTo(enemy.position());
}

int TestBattle::framesUntil(const std::function<bool()>& happened) {
  const auto first = stage().frames();
  // A condition that is not met ends the test with an error and yields no count.
  if (!waitUntil(happened)) throw std::runtime_error("it never happens");
  return static_cast<int>(stage().frames() - first);
}

Enemy& TestBattle::enemy(int index) {
  return find<Enemy>(numbered("field.enemy", index));
}

int TestBattle::timesHeard(std::string_view symbol) {
  return static_cast<int>(std::ranges::count(sounds(), symbol));
}

void meetAllMissions(SaveData& save) {
  save.missionClear.fill(true);
  save.missionPassage = Balance::missionNeedCount;
}

}  // namespace tolvane
