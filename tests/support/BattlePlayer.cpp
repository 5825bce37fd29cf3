#include "support/BattlePlayer.h"

#include <algorithm>
#include <cmath>

#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr auto reactionTime = 250ms;
constexpr auto patience = 10min;
/// The part of the screen that no button or item slot shares with the touch layer.
constexpr Rect steeringArea{10, 100, 620, 620};

double distance(Point from, Point to) {
  return std::hypot(to.x - from.x, to.y - from.y);
}

Point withinSteeringArea(Point point) {
  return {std::clamp(point.x, steeringArea.left, steeringArea.right()),
          std::clamp(point.y, steeringArea.top, steeringArea.bottom())};
}

}  // namespace

FieldScene& BattlePlayer::battle() const {
  if (auto* live = dynamic_cast<FieldScene*>(game_.main().targetScene())) return *live;
  throw std::runtime_error("no battle is under way");
}

void BattlePlayer::playUntil(const std::function<bool()>& done, const std::function<void()>& move) {
  for (Duration spent{}; !done(); spent += reactionTime) {
    if (spent > patience) throw std::runtime_error("the battle does not get on");
    if (!dismissPrompt() && move && !battle().isNoDamage) move();
    if (game_.waitUntil(done, reactionTime)) break;
  }
  lift();
}

bool BattlePlayer::tapIfReachable(std::string_view path) {
  if (!game_.shown(path) || !game_.pointOf(path)) return false;
  lift();
  game_.tap(path);
  return true;
}

bool BattlePlayer::dismissPrompt() {
  return tapIfReachable("tutorialView.closeButton") || tapIfReachable("talk.talkLabel") ||
         tapIfReachable("missionOverlay");
}

void BattlePlayer::holdToward(Point place) {
  const Point point = withinSteeringArea(place + battle().field->position());
  finger_ ? game_.move(point) : game_.down(point);
  finger_ = point;
}

void BattlePlayer::lift() {
  if (finger_) game_.up(*std::exchange(finger_, std::nullopt));
}

void BattlePlayer::useItem() {
  const Clip* item = battle().pickups.heldItem();
  if (!item || item->touchable == Touchable::No) return;
  lift();
  game_.tap(item->position());
}

void BattlePlayer::attack(const Enemy& target) {
  const Enemy* locked = battle().swarm.rockonEnemy;
  const Rect body = target.body->stageBounds();
  // Only a new touch changes the lock-on. The finger then stays, so that the camera follows.
  if (locked != &target && (locked || body.contains(withinSteeringArea(body.centre())))) lift();
  holdToward(target.position());
}

void BattlePlayer::begin() {
  playUntil([this] { return !battle().isNoDamage && game_.stage().frameRate() > 0; });
}

void BattlePlayer::steerTo(Point place) {
  const Clip& marker = *battle().swarm.leaderBread;
  playUntil([&] { return distance(marker.position(), place) < 20 || battle().outcome.hasEnded(); },
            [&] { holdToward(place); });
}

void BattlePlayer::hunt(const std::function<bool()>& done) {
  FieldScene& scene = battle();
  playUntil([&] { return done() || scene.outcome.hasEnded(); },
            [&] {
              if (scene.enemies.enemys.empty()) return;
              attack(*std::ranges::min(scene.enemies.enemys, {}, [&](const Enemy* enemy) {
                return distance(scene.swarm.leaderBread->position(), enemy->position());
              }));
            });
}

bool BattlePlayer::meetMission() {
  const Clip& question = game_.find("popupView0");
  const Clip& button = game_.find("gotoBossButton");
  hunt([&] { return question.y == screenCentre.y || button.visible; });
  return !battle().outcome.hasEnded();
}

void BattlePlayer::enterArena() {
  playUntil([this] {
    return tapIfReachable("popupView0.goBossButton") || tapIfReachable("gotoBossButton");
  });
  playUntil([this] { return battle().isBossBattle || battle().outcome.hasEnded(); });
}

void BattlePlayer::fightBoss(const std::function<bool()>& done) {
  FieldScene& scene = battle();
  playUntil([&] { return done() || scene.outcome.hasEnded(); },
            [&] {
              useItem();
              attack(*scene.bossFight.bosses.front());
            });
}

void BattlePlayer::leave() {
  playUntil(
      [this] { return tapIfReachable("stageSelectButton") && battle().questions.haltsGame(); });
  game_.tap("popupView1.cancelButton");
}

void BattlePlayer::awaitResult() {
  playUntil([&button = game_.find("resultView.closeButton")] { return button.visible; });
}

void BattlePlayer::closeResult() {
  awaitResult();
  game_.tap("resultView.closeButton");
}

bool BattlePlayer::playStage() {
  begin();
  if (meetMission()) {
    enterArena();
    fightBoss();
  }
  const bool won = battle().bossFight.isBeaten();
  closeResult();
  return won;
}

}  // namespace tolvane
