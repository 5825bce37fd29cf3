/*
 * Drives the bakery by taps and waits on the running game. The public steps first turn to the page
 * they need, then tap by path and let the slide settle before the next touch. Results are read
 * from the save, by comparing a stock or level before and after the taps. Waiting is in game time,
 * and what does not come about in its limit throws.
 */
#include "support/BakeryPlayer.h"

#include <stdexcept>

#include "bakery/PowerUpScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

/// Longer than any slide of a page or a pop-up.
constexpr auto settling = 650ms;
constexpr auto betweenTaps = 100ms;
/// How far beyond its origin a pointer is taken to point.
constexpr double pointerReach = 40;

const std::string popup = "powerUpScene.powerUpInfo.";

}  // namespace

// Kinds count from 1 and buttons from 0, so kind 1 is powerUpButton0.
std::string BakeryPlayer::buttonOf(int kind) {
  return "powerUpScene.powerUpButton" + std::to_string(kind - 1);
}

SaveData& BakeryPlayer::save() {
  return game_.main().so.data;
}

void BakeryPlayer::tapWhenReachable(std::string_view path) {
  if (!game_.waitUntil([&] { return reachable(path); }, 10s)) {
    throw std::runtime_error(std::string(path) + " stays out of reach");
  }
  game_.tap(path);
}

DisplayObject* BakeryPlayer::pointedAt() {
  for (const auto* path : {"induction", "powerUpScene.induction"}) {
    if (!game_.shown(path)) continue;
    // The offset is in the pointer's own coordinates, so its matrix turns it along with the
    // pointer. The result is whatever a finger would hit there, which may be null.
    return game_.stage().finger().targetAt(game_.find(path).stageMatrix()(Point{0, pointerReach}));
  }
  return nullptr;
}

void BakeryPlayer::followPointer() {
  // The open pop-up goes first, because it needs a count dialled before its button is of use.
  if (reachable(popup + "decideButton")) {
    game_.wait(settling);
    dial(tutorialBatch);
    game_.tap(popup + "decideButton");
  } else if (DisplayObject* control = pointedAt()) {
    game_.tap(*control);
  }
  // This wait runs even when nothing was tapped. It moves the game clock on, and the time limit in
  // `followTutorial` depends on that.
  game_.wait(250ms);
}

void BakeryPlayer::followTutorial(const std::function<bool()>& done) {
  const Duration limit = game_.clock().running() + 120s;
  while (!save().tutorial && !done()) {
    if (game_.clock().running() > limit) throw std::runtime_error("the tutorial is stuck");
    followPointer();
  }
}

void BakeryPlayer::readNews() {
  for (const std::string news : {"tutorialView", "newStageAlertView", "newBreadAlertView"}) {
    if (!game_.find(news).visible) continue;
    game_.wait(settling);
    game_.tap(news + ".closeButton");
    game_.wait(settling);
  }
  // The reveal starts after the cards are gone, and the list empties when it is through.
  if (!game_.waitUntil([this] { return save().releaseAnimation.empty(); }, 10s)) {
    throw std::runtime_error("a new kind is never revealed");
  }
}

void BakeryPlayer::turnTo(Page page) {
  const auto* tab = page == Page::Field  ? "harvestButton"
                    : page == Page::Oven ? "productButton"
                                         : "processButton";
  // The tab of the open page stands on frame 2. Tapping is then needless, and so is the wait.
  if (game_.find(tab).currentFrame() == 2) return;
  tapWhenReachable(tab);
  game_.wait(settling);
}

void BakeryPlayer::harvest() {
  turnTo(Page::Field);
  game_.tap("harvestScene.harvestButton");
  game_.wait(3300ms);
}

int BakeryPlayer::bake(int count) {
  turnTo(Page::Oven);
  for (int baked = 0; baked < count; ++baked) {
    const int before = save().stockBreads[0];
    game_.tap("production");
    game_.wait(betweenTaps);
    // A refusal shows only in the stock not rising. If five are asked for and the fourth tap
    // changes nothing, the result is 3.
    if (save().stockBreads[0] == before) return baked;
  }
  return count;
}

void BakeryPlayer::openPopup(int kind) {
  turnTo(Page::Kitchen);
  tapWhenReachable(buttonOf(kind));
  game_.wait(settling);
}

// Presses the up button of each decimal place as often as its digit says: 250 is two presses on
// upButton100, five on upButton10 and none on upButton1. Thousands are dropped, so `count` must
// stay below 1000.
void BakeryPlayer::dial(int count) {
  for (const int place : {100, 10, 1}) {
    for (int press = 0; press < count / place % 10; ++press) {
      game_.tap(popup + "counter.upButton" + std::to_string(place));
      game_.wait(betweenTaps);
    }
  }
}

void BakeryPlayer::process(int kind, int count) {
  openPopup(kind);
  dial(count);
  game_.tap(popup + "decideButton");
  game_.wait(settling);
  // The request for a review does not come every time, but when it does it has to be answered
  // before going on.
  if (game_.shown("powerUpScene.announceReviewView")) {
    game_.tap("powerUpScene.announceReviewView.noButton");
    game_.wait(settling);
  }
}

bool BakeryPlayer::isDone(int kind) {
  return game_.find<PowerUpButton>(buttonOf(kind)).state() == PowerUpButton::State::Done;
}

void BakeryPlayer::collect(int kind) {
  turnTo(Page::Kitchen);
  // The first test spares a wait of three hours when nothing is in the oven for this kind.
  if (save().cookingBreads.at(kind - 1) == 0 ||
      !game_.waitUntil([&] { return isDone(kind); }, 3h)) {
    throw std::runtime_error("there is no batch to collect");
  }
  game_.tap(buttonOf(kind));
  game_.wait(settling);
}

bool BakeryPlayer::levelUp(int kind) {
  const int before = save().breadLevels.at(kind - 1);
  openPopup(kind);
  game_.tap(popup + "levelUpView.levelUpButton");
  game_.wait(settling);
  // The pop-up is closed whether or not the level was bought. The level in the save then tells
  // which it was.
  game_.tap(popup + "cancelButton");
  game_.wait(settling);
  return save().breadLevels.at(kind - 1) > before;
}

void BakeryPlayer::depart() {
  game_.wait(settling);
  tapWhenReachable("publishButton");
}

}  // namespace tolvane
