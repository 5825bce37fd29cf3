/*
 * Finds a stage on the map, fills the party in the picker and sets off, all by touch. `enterStage`
 * runs these steps in their order, and `openEntry` leafs through the picture book in the same way.
 * Counts are read back from the text on the screen, so a pick is checked by what a player would
 * see.
 */
#include "support/MapPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/core/Strings.h"
#include "screens/map/Island.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr auto settleTime = 550ms;

std::string inPicker(const std::string& name, int kind) {
  return "stockScene." + name + std::to_string(kind);
}

}  // namespace

void MapPlayer::tapAndSettle(std::string_view path) {
  game_.tap(path);
  game_.wait(settleTime);
}

void MapPlayer::turnTo(int stageIndex) {
  const Island& island = game_.find<Island>("island");
  const int page = Island::pageOf(stageIndex);
  // The number of turns is fixed before the first tap: from page 0 to page 2 it is two taps to the
  // right, and none if the page is already open.
  for (int turns = std::abs(page - island.currentPage()); turns > 0; --turns) {
    tapAndSettle(page > island.currentPage() ? "rightButton" : "leftButton");
  }
}

void MapPlayer::openStage(int stageIndex) {
  turnTo(stageIndex);
  tapAndSettle("island.stageSelectAria" + std::to_string(stageIndex));
}

int MapPlayer::picked(int kind) {
  int count = 0;
  for (const char32_t digit : decodeUtf8(game_.text(inPicker("breadIcon", kind) + ".countText"))) {
    // The picker writes full-width digits, so each is taken relative to the full-width zero. "１２"
    // gives 1 and then 1 * 10 + 2. An empty text gives 0.
    count = count * 10 + static_cast<int>(digit - U'０');
  }
  return count;
}

void MapPlayer::pick(const Party& party) {
  // Room is made first, since the party may be full.
  for (const bool adding : {false, true}) {
    for (int kind = 1; kind < Balance::totalBreadKinds; ++kind) {
      // A kind that the party does not name is wanted zero times, so whatever was picked of it
      // before is taken out in the first pass.
      const int wanted = party.contains(kind) ? party.at(kind) : 0;
      if (adding ? wanted > picked(kind) : wanted < picked(kind)) {
        holdUntilPicked(inPicker(adding ? "rightButton" : "leftButton", kind), kind, wanted);
      }
    }
  }
}

// Holds a picker button until the count is at most one away, then settles the rest with a tap.
// Going from 0 to 5, a hold that is let go at 4 leaves one tap. When the count is already one away
// the finger goes down and up at once, and the tap follows only if that press did not do it.
void MapPlayer::holdUntilPicked(const std::string& button, int kind, int count) {
  const std::optional<Point> point = game_.pointOf(button);
  if (!point) throw std::runtime_error(button + " is out of reach");
  game_.down(*point);
  // A long hold moves two at a time, so the last bread may take a tap.
  const bool near = game_.waitUntil([&] { return std::abs(count - picked(kind)) < 2; }, 10s);
  game_.up(*point);
  if (near && picked(kind) != count) game_.tap(*point);
  // Reached also when the hold ran out of its ten seconds, or when there are too few breads to get
  // there.
  if (picked(kind) != count) {
    throw std::runtime_error(button + " does not lead to " + std::to_string(count));
  }
}

MapPlayer::Party MapPlayer::strongestParty() {
  Party party;
  int room = Balance::totalMyBread;
  // Fills up from the highest kind down. With room for 10, and 7 and 6 usable of the two highest
  // kinds, it takes 7 and 3, and the kinds below are entered with 0.
  for (int kind = Balance::totalBreadKinds - 1; kind > 0; --kind) {
    party[kind] = std::min(room, game_.main().getCanUseBreadCount(kind));
    room -= party[kind];
  }
  return party;
}

void MapPlayer::depart() {
  game_.tap("stockScene.startButton");
  // The island disappearing is not enough, as the next scene may still be on its way in.
  if (!game_.waitUntil([&] { return !game_.lookUp("island") && !game_.main().isSwitching(); })) {
    throw std::runtime_error("the party did not leave");
  }
  game_.wait(1s);
}

void MapPlayer::enterStage(int stageIndex, const Party& party) {
  openStage(stageIndex);
  openPicker();
  pick(party);
  depart();
}

void MapPlayer::openEntry(int stageIndex) {
  tapAndSettle("picturebookButton");
  const std::string entry =
      "picturebookView.rescureBread.picturebookButton" + std::to_string(stageIndex);
  while (!game_.pointOf(entry)) {
    // An entry on another page still has a place beside the screen. The side it lies on tells
    // which way to turn.
    const bool ahead = game_.find(entry).stageBounds().centre().x > Stage::width / 2;
    tapAndSettle(ahead ? "picturebookView.rightPageButton" : "picturebookView.leftPageButton");
  }
  tapAndSettle(entry);
}

}  // namespace tolvane
