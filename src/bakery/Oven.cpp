/*
 * Bakes basic breads from flour and keeps a heap of figures that stand for them. A tap pays the
 * flour, adds the bread to the save and throws a figure, whose landing may move the tutorial on.
 * The heap is only a picture of the stock: it is capped, and taking a figure away leaves the save
 * as it is. The frame loop lets a random figure speak now and then. start has to run first, since
 * throws and landings use the ranges and the mouth that it measures.
 */
#include "bakery/Oven.h"

#include <algorithm>

#include "bakery/IncreaseScene.h"
#include "battle/Bread.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

/// The flour that one bread takes.
constexpr int bakeConsume = 10;

constexpr int largestHeap = 100;
/// In a larger heap a new figure replaces the oldest.
constexpr int roomyHeap = 60;
constexpr double heapLift = 40;
constexpr double mouthX = 5;
constexpr auto throwTime = 1000ms;

constexpr int framesPerChatter = 24;
constexpr double balloonLift = 40;
constexpr double leftmostBalloon = -100;
constexpr auto balloonTime = 1s;

}  // namespace

void Oven::start(Listeners& listeners) {
  breadRangeX = scene_.breadAria.width();
  breadRangeY = scene_.breadAria.height();
  // The oven's height is turned into the coordinates of breadAria, where the figures live.
  breadStartPosition = {mouthX, scene_.production.y - scene_.breadAria.y};
  setMyBreadToStage();
  setRandomFront();
  listeners += scene_.production.onTap([this] { onClick(); });
}

void Oven::onClick() {
  Main& main = scene_.main;
  SaveData& save = main.so.data;
  if (!save.tutorial) scene_.moveTutorialCardAway();
  // With 9 flour the oven refuses, and with 10 it bakes and leaves 0.
  if (main.getAllBreadCount(0) >= Balance::MAX_Bread || save.flour < bakeConsume) {
    main.soundMaster.playSE("cantBakeBreadSound");
    return;
  }

  if (scene_.production.currentFrame() == 1) scene_.production.play();
  // Removes one figure for the one about to be added, so a heap of 61 stays at 61 and one that
  // started with 100 stays at 100.
  if (std::ssize(breads) > roomyHeap) removeBreadOnBox();
  save.flour -= bakeConsume;
  onBakeBreadPlay();
  bakeBread();
  scene_.setFlourMater();
  scene_.setAllLabel();
}

void Oven::bakeBread() {
  // Credited before the flight, so that the labels refreshed right after the throw already count
  // it.
  scene_.main.addBreads(0, 1);
  Bread& bread = addFigure();
  bread.moveTo(breadStartPosition);
  bread.setScale(0.9);

  const Point landing = landingPoint();
  // Up is negative, so twice the landing height is the top of the arc: a landing at −100 peaks at
  // −200. The heap's lift keeps each landing at −40 or above, so there is always an arc.
  const Motion arc =
      sequence(to(bread).y(2 * landing.y).scale(1.5).in(throwTime / 2).ease(cubicOut),
               to(bread).y(landing.y).scale(1).in(throwTime / 2).ease(cubicIn));
  scene_.animate(parallel(to(bread).x(landing.x).in(throwTime), arc).then([this, &bread] {
    bakeBreadComplete(bread);
  }));
}

void Oven::onBakeBreadPlay() {
  scene_.main.soundMaster.playSE("puyon");
}

void Oven::bakeBreadComplete(const Bread& bread) {
  if (scene_.main.so.data.tutorial) {
    scene_.frontImportantObject();
  } else if (std::ssize(breads) >= tutorialBatch && breads[tutorialBatch - 1].get() == &bread) {
    scene_.showTutorialView(TutorialStep::GoToKitchen);
  }
}

Bread& Oven::addFigure() {
  Bread& bread =
      scene_.breadAria.addChild(breads.emplace_back(scene_.stage().make<Bread>("Bread")));
  bread._ini(scene_.main, nullptr, 0);
  // In flight it passes over the oven, whose taps it must not catch.
  bread.touchable = Touchable::No;
  return bread;
}

Point Oven::landingPoint() {
  Random& random = scene_.stage().random();
  return {random.between(-breadRangeX / 2, breadRangeX / 2),
          random.between(-breadRangeY, 0) - heapLift};
}

void Oven::setMyBreadToStage() {
  // A stock of 250 is shown as 100 figures.
  const int count = std::min(scene_.main.getAllBreadCount(0), largestHeap);
  while (std::ssize(breads) < count) addFigure().moveTo(landingPoint());
}

void Oven::setRandomFront() {
  raiseAtRandom(breads, scene_.stage().random());
}

// Needs a heap that isn't empty, which both callers check. The figure leaves the display before
// the heap lets go of it.
void Oven::removeBreadOnBox() {
  breads.front()->removeFromParent();
  breads.pop_front();
}

void Oven::removeAllBreadOnBox() {
  while (!breads.empty()) removeBreadOnBox();
}

void Oven::enterFrame() {
  // True on the first frame and then once in 24.
  const bool due = fukidashiTimerCount == 0;
  fukidashiTimerCount = (fukidashiTimerCount + 1) % framesPerChatter;
  if (!due) return;
  // The larger the heap, the more it has to say.
  const int drawn = scene_.stage().random().below(largestHeap);
  // The draw is both the chance and the choice: with 30 figures about 30 draws in 100 hit one, and
  // the number drawn is its index.
  if (drawn < std::ssize(breads) && scene_.canShowFukidashi) showFukidashi(*breads[drawn]);
}

void Oven::showFukidashi(const Bread& bread) {
  Clip& balloon = scene_.breadAria.addChild(scene_.stage().make("Fukidashi"));
  balloon.child<TextField>("textLabel")
      .setText(randomLine(scene_.main.breadText1Array, scene_.stage().random()));
  // A figure at x = −180 gets its balloon at −100, so that it isn't cut off on the left.
  balloon.moveTo(std::max(bread.x, leftmostBalloon), bread.y - balloonLift);
  scene_.frontImportantObject();

  const Motion grow = to(balloon).scale(1).from(0).in(500ms).ease(backOut);
  const Motion closeFukidashi = sequence(delay(balloonTime), grow.reversed());
  const auto onCloseFukidashi = [&balloon] { balloon.removeFromParent(); };
  // Both parts start together: the balloon grows for 500 ms, stands until 1 s, shrinks for 500 ms
  // and then removes itself.
  balloon.animate(parallel(grow, closeFukidashi).then(onCloseFukidashi));
}

}  // namespace tolvane
