/*
 * Plays a battle through touches on the running game. The public steps hand `playUntil` a goal and
 * a move, and it alternates between clearing prompts, making the move and letting a quarter of a
 * second pass. Moves end in `holdToward`, which keeps one finger on the screen, and `finger_`
 * remembers where. Other taps must lift that finger first. A whole stage runs from `begin` through
 * the hunt and the boss to the closed result.
 */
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
/// The camera carries a held finger on, so the marker swings about a place by nearly this much.
constexpr double closeEnough = 50;
/// The share of the swarm that may stay under a marker for the sake of the attack.
constexpr double tolerableRisk = 0.4;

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
  // Ten minutes at 250 ms a round allow about 2400 rounds. The time that taps themselves take is
  // not counted.
  for (Duration spent{}; !done(); spent += reactionTime) {
    if (spent > patience) throw std::runtime_error("the battle does not get on");
    // A round that taps a prompt away makes no move, and neither does one in which the battle is
    // in its no-damage state. `battle` is asked only if there is a move, so waits without one also
    // work when the scene is changing.
    if (!dismissPrompt() && move && !battle().isNoDamage) move();
    if (game_.waitUntil(done, reactionTime)) break;
  }
  // No finger is left down for the next step.
  lift();
}

bool BattlePlayer::tapIfReachable(std::string_view path) {
  if (!game_.shown(path) || !game_.pointOf(path)) return false;
  lift();
  game_.tap(path);
  return true;
}

bool BattlePlayer::dismissPrompt() {
  // Stops at the first one that could be tapped, so one round clears at most one prompt.
  return tapIfReachable("tutorialView.closeButton") || tapIfReachable("talk.talkLabel") ||
         tapIfReachable("missionOverlay");
}

void BattlePlayer::holdToward(Point place) {
  // `place` is a point of the field. Adding the field's position makes it a point of the screen,
  // which is then kept within 10 to 630 across and 100 to 720 down. A place at 900 in a field
  // shifted by -200 is at 700, so the finger goes to 630.
  const Point point = withinSteeringArea(place + battle().field->position());
  finger_ ? game_.move(point) : game_.down(point);
  finger_ = point;
}

void BattlePlayer::lift() {
  // The exchange empties `finger_`, so a second lift does nothing and the next hold starts with a
  // new touch.
  if (finger_) game_.up(*std::exchange(finger_, std::nullopt));
}

void BattlePlayer::useItem() {
  const Clip* item = battle().pickups.heldItem();
  if (!item || item->touchable == Touchable::No) return;
  lift();
  game_.tap(item->position());
}

// Rushes at an enemy. The finger is lifted if another enemy is locked, or if none is and the new
// touch would land on the target. While the target is still off the screen the finger stays down,
// and the camera moves toward it.
void BattlePlayer::attack(const Enemy& target) {
  const Enemy* locked = battle().swarm.rockonEnemy;
  const Rect body = target.body->stageBounds();
  // Only a new touch changes the lock-on. The finger then stays, so that the camera follows.
  if (locked != &target && (locked || body.contains(withinSteeringArea(body.centre())))) lift();
  holdToward(target.position());
}

bool BattlePlayer::hasReached(Point place) const {
  // The limit itself is not enough: 30 across and 40 down is exactly 50 away and not yet there.
  return distance(battle().swarm.leaderBread->position(), place) < closeEnough;
}

void BattlePlayer::walkTo(Point place) {
  // A new touch ends a lock-on, and reshuffles a small swarm that stands just beside the place.
  if (battle().swarm.rockonEnemy || hasReached(place)) lift();
  holdToward(place);
}

bool BattlePlayer::dodge() {
  const FieldScene& scene = battle();
  const Bread& first = *scene.swarm.breads.front();
  const std::vector<Rect>& units = scene.swarm.bodies();
  for (const auto& marker : scene.field->children()) {
    // One that is still growing leaves time for another blow.
    if (marker->name != "weaponMarker" || marker->scaleX < 1 || first.barrier()) continue;
    const Rect danger = marker->stageBounds();
    const auto under = std::ranges::count_if(units, [&](Rect unit) { return unit.meets(danger); });
    // With ten units, three under the marker are put up with and four are not.
    if (under < tolerableRisk * std::ssize(units)) continue;
    walkTo({danger.centre().x < stageCentre.x ? steeringArea.right() : steeringArea.left,
            danger.centre().y < stageCentre.y ? steeringArea.bottom() : steeringArea.top});
    return true;
  }
  return false;
}

void BattlePlayer::begin() {
  playUntil([this] { return !battle().isNoDamage && game_.stage().frameRate() > 0; });
}

void BattlePlayer::steerTo(Point place) {
  // Also stops when the battle ends, so a return does not prove that the place was reached.
  playUntil([&] { return hasReached(place) || battle().outcome.hasEnded(); },
            [&] { holdToward(place); });
}

void BattlePlayer::hunt(const std::function<bool()>& done, Route route) {
  FieldScene& scene = battle();
  const auto remoteness = [&](const DisplayObject* object) {
    return distance(scene.swarm.leaderBread->position(), object->position());
  };
  playUntil([&] { return done() || scene.outcome.hasEnded(); },
            [&] {
              if (scene.enemies.enemys.empty()) return;
              const Enemy* enemy = std::ranges::min(scene.enemies.enemys, {}, remoteness);
              // The nearest enemy is the goal unless a bag is strictly nearer to the leader. Bags
              // count only while that enemy is in its Wait state, so one that has left it is dealt
              // with first.
              const DisplayObject* goal = enemy;
              if (route == Route::ByWayOfBags && enemy->enemyStatus == EnemyStatus::Wait) {
                for (const auto& child : scene.field->children()) {
                  if (child->name.starts_with("materialItem") &&
                      remoteness(child.get()) < remoteness(goal)) {
                    goal = child.get();
                  }
                }
              }
              goal == enemy ? attack(*enemy) : walkTo(goal->position());
            });
}

void BattlePlayer::fetch(std::string_view name) {
  FieldScene& scene = battle();
  const DisplayObject* wanted = scene.field->find(name);
  // The item counts as taken once it no longer belongs to the field. A name that is not found
  // counts as taken too, and the call returns at once.
  const auto gone = [&] { return !wanted || wanted->parent() != scene.field.get(); };
  if (gone()) return;
  tapIfReachable("popupView0.continueButton");
  playUntil([&] { return gone() || scene.outcome.hasEnded(); },
            [&] { walkTo(wanted->position()); });
}

bool BattlePlayer::meetMission(Route route) {
  const Clip& question = game_.find("popupView0");
  const Clip& button = game_.find("gotoBossButton");
  // The question is on offer when its slide has come to rest at the centre, the button as soon as
  // it shows.
  hunt([&] { return question.y == stageCentre.y || button.visible; }, route);
  return !battle().outcome.hasEnded();
}

void BattlePlayer::enterArena() {
  // The goal itself does the tapping, the question's button first and the other if that is out of
  // reach. A tap without effect is thus repeated on the next check.
  playUntil([this] {
    if (!tapIfReachable("popupView0.goBossButton")) tapIfReachable("gotoBossButton");
    return battle().arena.hasBegun() || battle().outcome.hasEnded();
  });
  playUntil([this] { return battle().isBossBattle || battle().outcome.hasEnded(); });
}

void BattlePlayer::fightBoss(const std::function<bool()>& done) {
  FieldScene& scene = battle();
  playUntil([&] { return done() || scene.outcome.hasEnded(); },
            [&] {
              // The item comes before the dodge, since using it lifts the finger and the hold that
              // follows puts it down again.
              useItem();
              if (!dodge()) attack(*scene.bossFight.bosses.front());
            });
}

void BattlePlayer::leave() {
  tapIfReachable("popupView0.continueButton");
  playUntil(
      [this] { return tapIfReachable("stageSelectButton") && battle().questions.haltsGame(); });
  // In this question cancelButton is the yes, as it gives up the battle.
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
  // Read before the result is closed, because `battle` throws once another scene is the target.
  const bool won = battle().bossFight.isBeaten();
  closeResult();
  return won;
}

}  // namespace tolvane
