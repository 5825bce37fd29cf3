/*
 * Plays stage after stage through helpers for story, bakery, map and battle, which all act on the
 * same game. A visit leads from the bakery, where a party is baked and filled, over the map into
 * the battle, and is repeated with a larger party until the boss falls or the visits run out. Long
 * waits are spent with the game closed. Each step adds its cost to the stage's effort, which the
 * table prints.
 */
#include "Campaign.h"

#include <algorithm>
#include <iomanip>
#include <numeric>

#include "bakery/IncreaseScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

/// The party grows by this much with every stage, and with every visit that failed.
constexpr int partyGrowth = 15;
/// A swarm that has shrunk to one part in this many is bitten as often as ever, and does little.
constexpr int spentSwarm = 4;
constexpr auto barrierItem = "item1";
constexpr auto timeToRipen = Balance::WheatInterval * Balance::MAX_Wheat;

double minutes(Duration time) {
  return std::chrono::duration<double, std::ratio<60>>(time).count();
}

}  // namespace

const SaveData& Campaign::save() const {
  return game_.main().so.data;
}

int Campaign::newestKind() const {
  // Searches from the highest kind down. `prepareParty` needs a result of at least 1, since the
  // cooking time of kind 1 is at index 0.
  int kind = Balance::totalFilledKinds;
  while (!save().releaseBreads.at(kind)) --kind;
  return kind;
}

int Campaign::filledBreads() const {
  // Index 0 holds the unfilled breads, which cannot count towards a party here.
  return std::reduce(save().stockBreads.begin() + 1, save().stockBreads.end());
}

void Campaign::begin() {
  reader_.beginNewGame();
  baker_.followTutorial();
  reader_.awaitScene();
}

bool Campaign::conquer(int stageIndex, int mostVisits) {
  Effort& effort = efforts_.at(stageIndex);
  while (effort.visits++ < mostVisits) {
    // The tutorial has seen to the very first party.
    if (save().finishTutorial) {
      enterBakery();
      // `visits` already includes this visit: stage index 3 is first tried with 15 * (3 + 1) = 60
      // breads, then with 75, as far as the cap allows.
      prepareParty(std::min(partyGrowth * (stageIndex + effort.visits), Balance::totalMyBread),
                   effort);
      baker_.depart();
      reader_.awaitScene();
    }
    traveller_.enterStage(stageIndex);
    if (fight(effort)) return true;
  }
  return false;
}

void Campaign::enterBakery() {
  reader_.awaitScene();
  if (!dynamic_cast<IncreaseScene*>(game_.main().targetScene())) reader_.leaveTitle();
  baker_.readNews();
}

void Campaign::comeBackAfter(std::chrono::milliseconds time, Effort& effort) {
  ++effort.breaks;
  away_ += time;
  game_.restart(Harness::Ending::Quit, time);
  enterBakery();
}

void Campaign::prepareParty(int size, Effort& effort) {
  const int kind = newestKind();
  while (baker_.levelUp(kind)) continue;

  const int missing = size - filledBreads();
  if (missing <= 0) return;
  while (true) {
    baker_.harvest();
    // Asks only for what is lacking: 18 when 30 are missing and 12 are in stock. If the wheat does
    // not suffice, the loop comes back for more after a break.
    baker_.bake(missing - save().stockBreads[0]);
    if (save().stockBreads[0] >= missing) break;
    comeBackAfter(timeToRipen, effort);
  }
  baker_.process(kind, missing);
  const std::chrono::seconds filling(missing * Balance::cookingTimes.at(kind - 1));
  if (filling > 1min) comeBackAfter(filling, effort);
  baker_.collect(kind);
}

bool Campaign::fight(Effort& effort) {
  const Duration start = game_.clock().running();
  const FieldScene& battle = fighter_.battle();
  const auto units = [&] { return static_cast<int>(battle.swarm.breads.size()); };
  const int party = units();
  const Boss& boss = *battle.bossFight.bosses.front();
  // A party of 40 gives up at 9 breads, since 9 * 4 < 40, but not yet at 10. It fights on
  // regardless once the boss is below a tenth of its HP.
  const auto overOrHopeless = [&] {
    const bool bossNearlyBeaten = boss.currentHP * 10 < boss.MAX_HP;
    return battle.outcome.hasEnded() || (units() * spentSwarm < party && !bossNearlyBeaten);
  };

  fighter_.begin();
  if (fighter_.meetMission(BattlePlayer::Route::ByWayOfBags)) fighter_.fetch(barrierItem);
  if (!overOrHopeless()) {
    fighter_.enterArena();
    fighter_.fightBoss(overOrHopeless);
  }
  if (!battle.outcome.hasEnded()) fighter_.leave();

  const bool won = battle.bossFight.isBeaten();
  fighter_.awaitResult();
  // Counted before `closeResult`, while the battle that `units` looks at is still up.
  effort.breadsLost += party - units();
  effort.inBattle += game_.clock().running() - start;
  fighter_.closeResult();
  return won;
}

std::ostream& operator<<(std::ostream& out, const Campaign& campaign) {
  out << "stage  visits  breads lost  minutes in battle  breaks\n"
      << std::fixed << std::setprecision(1);
  for (int stage = 0; const Campaign::Effort& effort : campaign.efforts_) {
    out << std::setw(5) << ++stage << std::setw(8) << effort.visits << std::setw(13)
        << effort.breadsLost << std::setw(19) << minutes(effort.inBattle) << std::setw(8)
        << effort.breaks << '\n';
  }
  return out << minutes(campaign.game_.clock().running()) << " minutes of play, "
             << minutes(campaign.away_) << " away, " << campaign.game_.touches() << " touches\n";
}

}  // namespace tolvane
