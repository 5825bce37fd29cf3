/*
 * Plays by looking at the stage, choosing one move and looking again. Both goHome and stepToward
 * rely on clearTheWay to get rid of what is in front before they pursue their own aim. Groups of
 * paths are chained with ||, so a group is tried only if the ones before it had nothing to tap. A
 * dead end is thrown as a runtime_error whose text says what was missing.
 */
#include "SensiblePlayer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "Sights.h"
#include "bakery/IncreaseScene.h"
#include "runtime/core/Strings.h"
#include "screens/map/Island.h"
#include "screens/map/StageSelectScene.h"
#include "shell/Main.h"
#include "support/BattlePlayer.h"

namespace tolvane {
namespace {

/// Enough for the opening and the whole tutorial.
constexpr auto patience = 4min;
constexpr auto reactionTime = 300ms;
// Index of the first filled kind in stockBreads. The lists for the oven begin with that kind, so
// there it stands at jam - 1.
constexpr int jam = 1;

/// What a player taps away, whatever they are after.
const std::vector<std::string> obstacles{
    "/ad_zengamen.ad_waku.close_btn",
    "/ad_appJisha.close_btn",
    "pushAlertView.closeButton",
    "linePop.dialogMC.backBtn",
    "skipButton",
    "op1",
    "op2",
    "ed",
    "tutorialView.closeButton",
    "newStageAlertView.closeButton",
    "newBreadAlertView.closeButton",
    "optionView.closeButton",
    "powerUpScene.tutorialView.closeButton",
    "powerUpScene.announceReviewView.noButton",
    "talk.talkLabel",
    "missionOverlay",
    "resultView.closeButton",
};

const std::vector<std::string> waysOutOfTheBook{"breadDetailView.talkView.closeButton",
                                                "breadDetailView.closeButton",
                                                "picturebookView.closeButton"};
const std::vector<std::string> waysBack{"powerUpScene.powerUpInfo.cancelButton",
                                        "stockScene.closeButton",
                                        "stageDetail.cancelButton",
                                        "backButton",
                                        "popupView0.continueButton",
                                        "popupView1.cancelButton",
                                        "stageSelectButton"};

// Null while another kind of scene is the target, and also while the right one is not running yet,
// so callers never act on a scene too early.
template <class T>
T* running(Harness& game) {
  auto* scene = dynamic_cast<T*>(game.main().targetScene());
  return scene && scene->isRunning() ? scene : nullptr;
}

void require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

// Slot 0 is left out: a stock of {5, 2, 1} gives 3.
int filledBreads(const SaveData& save) {
  return std::reduce(save.stockBreads.begin() + jam, save.stockBreads.end());
}

}  // namespace

bool SensiblePlayer::reachable(std::string_view path) {
  return game_.lookUp(path) && game_.pointOf(path);
}

// The order is shuffled first, so where several paths are within reach any of them may be the one
// tapped. False means that nothing was touched, which lets the caller go on to the next group.
bool SensiblePlayer::tapAny(const Paths& paths) {
  const Paths order = dice_.shuffled(paths);
  const auto found =
      std::ranges::find_if(order, [this](const std::string& path) { return reachable(path); });
  if (found == order.end()) return false;
  diary_.note("the player taps " + *found);
  game_.tap(*found);
  return true;
}

// True means that this look is used up, either by a tap or because only waiting helps. False
// leaves the move to the caller.
bool SensiblePlayer::clearTheWay() {
  if (DisplayObject* close = follow(game_.stage().root(), "interstitial.closeButton")) {
    diary_.note("the player closes the interstitial");
    game_.tap(*close);
    return true;
  }
  // During a switch of scenes nothing is tapped, but the answer is still true, so that the caller
  // waits and looks again.
  if (game_.main().isSwitching() || tapAny(obstacles)) return true;
  if (game_.lookUp("titleLogo")) return tapAny({"touchLayer"});
  // The flag is set once the tutorial is over, so the pointer is followed only in a bakery where
  // it is still going on.
  if (!running<IncreaseScene>(game_) || game_.main().so.data.tutorial) return false;
  diary_.note("the player follows the tutorial");
  baker_.followPointer();
  return true;
}

// The way home.

void SensiblePlayer::goHome() {
  // Measured on the game's running clock, and the limit covers the whole way home rather than a
  // single obstacle.
  const Duration limit = game_.clock().running() + patience;
  // One quiet look is not enough, as a pop-up may still be on its way. Three in a row are needed,
  // 300ms apart, and a tap or a look away from home starts the count again: calm, calm, busy gives
  // 1, 2, 0.
  for (int calmLooks = 0; calmLooks < 3; game_.wait(reactionTime)) {
    require(game_.clock().running() < limit, "there is no way back to the bakery");
    checkBattleGoesOn();
    const bool busy = clearTheWay() || tapAny(waysOutOfTheBook) || tapAny(waysBack) ||
                      // The picker's lesson ends only in a battle.
                      tapAny({"stockScene.rightButton1", "stockScene.startButton"});
    calmLooks = !busy && isHome() ? calmLooks + 1 : 0;
  }
  diary_.note("the player tries the bakery");
  tryBakery();
}

/// A battle that can be left but no longer fought is a dead end too.
void SensiblePlayer::checkBattleGoesOn() {
  const auto* battle = running<FieldScene>(game_);
  // The battle is judged only while it is undecided and the button to leave it can be touched. At
  // other times a halt is no fault here.
  if (!battle || battle->outcome.hasEnded() || !reachable("stageSelectButton")) return;
  // The camera may be fixed in a boss battle, but nowhere else.
  require(game_.stage().frameRate() > 0 && battle->canMoveBread && !battle->isNoDamage &&
              (battle->canMoveCamera || battle->isBossBattle),
          "the battle is halted, with nothing to answer");
}

bool SensiblePlayer::isHome() {
  return running<IncreaseScene>(game_) && reachable("publishButton");
}

void SensiblePlayer::tryBakery() {
  require(game_.stage().frameRate() == Main::gameFrameRate, "the bakery stands still");
  // The oven comes last because the checks after the loop are made on that page.
  for (const auto& [page, control] : {std::pair{Page::Kitchen, BakeryPlayer::buttonOf(jam)},
                                      {Page::Field, "harvestScene.harvestButton"},
                                      {Page::Oven, "production"}}) {
    baker_.turnTo(page);
    require(game_.waitUntil([&, &path = control] { return reachable(path); }, 5s),
            control + " is out of reach");
  }
  require(reachable("breadDetailView.detailButton"), "the status panel cannot be opened");
  require(running<IncreaseScene>(game_)->canMovePage, "the pages cannot be swiped");

  // The scene's own class name is always among the sights, so a single sight means that no pop-up
  // is left.
  require(game_.waitUntil([this] { return sightsOf(game_).size() == 1; }, 5s),
          "something stays in front of the oven");

  // A reference, so the waits below see the save change as the game runs.
  const SaveData& save = game_.main().so.data;
  require(game_.waitUntil([&] { return save.wheatCount > 0; }, Balance::WheatInterval + 1s),
          "no wheat grows");
  const double now = std::chrono::duration<double>(game_.clock().wall()).count();
  for (int row = 0; row < Balance::totalFilledKinds; ++row) {
    // The end of a batch may lie no further ahead than its breads need together: 3 breads of 60s
    // allow 180s from now. An empty row allows no time in the future at all.
    require(
        save.cookWaitingTimes[row] <= now + save.cookingBreads[row] * Balance::cookingTimes[row],
        "a batch has longer to go than it takes in all");
  }
  // A player without filled breads cannot set out, so such a save has to prove that one can still
  // be had.
  if (filledBreads(save) == 0 && save.cookingBreads[jam - 1] < 30) earnBread();
}

void SensiblePlayer::earnBread() {
  diary_.note("the player earns a bread to set out with");
  const SaveData& save = game_.main().so.data;
  // With a batch of jam already in the oven there is nothing to prepare, and collecting it is
  // enough.
  if (save.cookingBreads[jam - 1] == 0) {
    baker_.harvest();
    // At least one bread is processed even if bake gives 0, since breads from earlier may be
    // waiting.
    baker_.process(jam, std::max(baker_.bake(3), 1));
  }
  baker_.collect(jam);
  require(filledBreads(save) > 0, "no bread can be had");
}

// The ways out.

void SensiblePlayer::stepToward(Errand errand) {
  if (!clearTheWay()) {
    if (running<IncreaseScene>(game_)) {
      stepInBakery(errand);
    } else if (running<StageSelectScene>(game_)) {
      stepOnMap(errand);
    } else if (auto* battle = running<FieldScene>(game_)) {
      stepInBattle(*battle);
    }
  }
  // Waits even if no move was found, so time passes with every step and a caller that loops until
  // a deadline gets there.
  game_.wait(reactionTime);
}

void SensiblePlayer::stepInBakery(Errand errand) {
  if (errand != Errand::Kitchen) {
    // What lies open is closed first, one tap per step, and the button that leads out comes last.
    tapAny(waysOutOfTheBook) || tapAny(waysBack) || tapAny({"publishButton"});
    return;
  }
  // Goes from the innermost control outwards: the buttons of an open pop-up first, then those that
  // open it, and the kitchen's own button if neither is there.
  tapAny({"powerUpScene.powerUpInfo.counter.upButton1", "powerUpScene.powerUpInfo.decideButton"}) ||
      tapAny({BakeryPlayer::buttonOf(1), BakeryPlayer::buttonOf(3)}) || tapAny({"processButton"});
}

void SensiblePlayer::stepOnMap(Errand errand) {
  if (errand == Errand::Kitchen) {
    tapAny(waysOutOfTheBook) || tapAny(waysBack);
    return;
  }
  if (errand == Errand::Book) {
    // Again from the inside out, so an entry that is already open is used before the book is
    // opened anew.
    tapAny({"breadDetailView.talkButton0", "breadDetailView.talkButton2"}) ||
        tapAny({"picturebookView.rescureBread.picturebookButton0"}) ||
        tapAny({"picturebookButton"}) || tapAny(waysBack);
    return;
  }

  const SaveData& save = game_.main().so.data;
  // Looks from the highest kind down and stops after the first that is in stock and within reach,
  // so one step presses for one kind only.
  for (int kind = Balance::totalFilledKinds; kind >= jam; --kind) {
    const std::string more = numbered("stockScene.rightButton", kind);
    if (save.stockBreads[kind] == 0 || !reachable(more)) continue;
    // Now and then a party so small that it is lost.
    const Point point = *game_.pointOf(more);
    game_.down(point);
    game_.wait(dice_.oneIn(4) ? 0ms : 2500ms);
    game_.up(point);
    break;
  }
  // With stages 0 to 2 released the count is 3, which is also the index of the next stage. One
  // step in five looks at an earlier one instead.
  const auto newest = std::ranges::count(save.releaseStages, true);
  const int stage = static_cast<int>(dice_.oneIn(5) ? dice_.below(newest) : newest);
  const bool ahead = Island::pageOf(stage) > game_.find<Island>("island").currentPage();
  // The arrows come last: the page is turned only when no button leads on and the stage itself
  // cannot be touched.
  tapAny(waysOutOfTheBook) || tapAny({"stockScene.startButton"}) ||
      tapAny({"stageDetail.startButton"}) || tapAny({numbered("island.stageSelectAria", stage)}) ||
      tapAny({ahead ? "rightButton" : "leftButton"});
}

void SensiblePlayer::stepInBattle(FieldScene& battle) {
  if (tapAny({"popupView0.goBossButton", "gotoBossButton", "popupView1.OKButton"})) return;
  diary_.note("the player fights");
  // The deadline is fixed when the lambda is made, so a step fights for 2s at most, and less if
  // the battle stops dealing damage.
  const auto done = [&, until = game_.clock().running() + 2s] {
    return battle.isNoDamage || game_.clock().running() >= until;
  };
  BattlePlayer fighter(game_);
  battle.isBossBattle ? fighter.fightBoss(done) : fighter.hunt(done);
}

}  // namespace tolvane
