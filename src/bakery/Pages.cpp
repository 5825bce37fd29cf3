/*
 * Moves the screen between field, oven and kitchen, by tabs, arrows or swipes. start records where
 * everything rests on the oven page, and later positions are worked out from these values. A swipe
 * runs through press, drag and release: drag places the objects directly, and release picks a page
 * by how far it went. Both ways end in goTo, which slides everything to its exact place, so a
 * swipe that fell short springs back the same way. Swipes need the tutorial to be finished, while
 * tabs and arrows work during it.
 */
#include "bakery/Pages.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bakery/Dimming.h"
#include "bakery/HarvestScene.h"
#include "bakery/IncreaseScene.h"
#include "bakery/PowerUpScene.h"
#include "bakery/breadsDetailView.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr auto moveTime = 200ms;

// The background's x on the oven page and in the kitchen.
constexpr double backgroundStartPositionX = 761.5;
constexpr double backgroundEndPositionX = -121.5;
// 761.5 + 121.5 = 883, the background's whole way.
constexpr double toKitchen = backgroundStartPositionX - backgroundEndPositionX;
constexpr double toField = 840;

// Off their page the oven and its gauge sink below the screen.
constexpr double productionEndPositionY = 1201.55;
constexpr double flourMaterEndPositionY = 1097.5;
constexpr double statusPanelKitchenShift = -194;

// How far a swipe has to go.
constexpr double fieldSwipe = 80;
// 761.5 − 640 * 5 / 6 is about 228, a little over a quarter of the way to the kitchen.
constexpr double kitchenSwipe =
    backgroundStartPositionX - (backgroundStartPositionX + backgroundEndPositionX) * 5 / 6;

// The pages are numbered from −1 to 1 from the field to the kitchen, so a step past either end
// stays on the page.
Page beside(Page page, int step) {
  return static_cast<Page>(std::clamp(static_cast<int>(page) + step, -1, 1));
}

}  // namespace

// Must run while everything is at rest on the oven page, since a shifted object would keep its
// shift as its resting place.
void Pages::start(Listeners& listeners) {
  for (const auto* name : {"harvestScene", "breadTray0", "breadTray1", "breadTray2", "breadAria"}) {
    Clip& object = scene_.child(name);
    sliding_.push_back({&object, object.x});
  }
  productionStartPositionY = scene_.production.y;
  flourMaterStartPositionY = scene_.flourMater.y;
  powerUpSceneStartPositionX = scene_.powerUpScene.x;
  breadDetailViewStartPositionX = scene_.breadDetailView.x;
  showControls();

  // The target is a function because an arrow's page depends on the page shown at the time of the
  // tap.
  const auto leads = [&](Clip& control, std::function<Page()> target) {
    listeners += control.onTap([this, target = std::move(target)] {
      if (!moving()) goTo(target());
    });
  };
  leads(scene_.harvestButton, [] { return Page::Field; });
  leads(scene_.productButton, [] { return Page::Oven; });
  leads(scene_.processButton, [] { return Page::Kitchen; });
  leads(scene_.doubleArrow0, [this] { return beside(page_, +1); });
  leads(scene_.doubleArrow1, [this] { return beside(page_, -1); });

  listeners += scene_.on(Touch::Down, [this](const TouchEvent& touch) { press(touch); });
  listeners += scene_.on(Touch::Move, [this](const TouchEvent& touch) {
    // A start point exists only after an accepted press, so moves and ends of other touches are
    // ignored.
    if (touchStartPointX) drag(touch.point.x - *touchStartPointX);
  });
  for (const Touch end : {Touch::Up, Touch::RollOut}) {
    listeners += scene_.on(end, [this](const TouchEvent& touch) {
      if (touchStartPointX) release(touch.point.x - *touchStartPointX);
    });
  }
}

double Pages::statusPanelX() const {
  return breadDetailViewStartPositionX + (page_ == Page::Kitchen ? statusPanelKitchenShift : 0);
}

void Pages::goTo(Page target) {
  // Going to the current page is how a short swipe springs back, and that makes no sound.
  if (std::exchange(page_, target) != target) scene_.main.soundMaster.playSE("movePageSound");
  scene_.powerUpScene.visible = page_ == Page::Kitchen;
  pageMoveTween = scene_.animate(motionToPage());
  showControls();
  if (page_ == Page::Kitchen) enterKitchen();
}

// The targets are absolute, so the motion works from any point where a drag left the objects. Only
// the field has an offset, which carries the background and the sliding objects 840 to the right.
Motion Pages::motionToPage() const {
  const bool oven = page_ == Page::Oven;
  const bool kitchen = page_ == Page::Kitchen;
  const double offset = page_ == Page::Field ? toField : 0;

  std::vector<Move> moves{
      to(scene_.backgroundForIncrease)
          .x(kitchen ? backgroundEndPositionX : backgroundStartPositionX + offset),
      to(scene_.production).y(oven ? productionStartPositionY : productionEndPositionY),
      to(scene_.flourMater).y(oven ? flourMaterStartPositionY : flourMaterEndPositionY),
      to(scene_.powerUpScene).x(kitchen ? 0 : powerUpSceneStartPositionX),
      to(scene_.breadDetailView).x(statusPanelX())};
  for (const auto& [object, restX] : sliding_) {
    // The kitchen's cabinet hides the trays and the figures, so they stay where they are.
    if (!kitchen || object == &scene_.harvestScene) moves.push_back(to(*object).x(restX + offset));
  }
  // One time for all, so that the parts arrive together.
  for (Move& move : moves) move.in(moveTime);
  return parallelOf({moves.begin(), moves.end()});
}

void Pages::enterKitchen() {
  scene_.processButton.child("badge").visible = false;
  scene_.canShowFukidashi = true;
  // Has to come before the dimmer is set below, which it would otherwise take away again.
  scene_.resetOverlay();
  if (!scene_.main.so.data.tutorial) {
    scene_.powerUpScene.resumeTutorial();
    scene_.closeTutorialView();
    scene_.frontImportantObject();
  }
  if (!scene_.main.so.data.releaseAnimation.empty()) {
    // The reveal ends by taking the dimmer away, so no panel may open before it begins.
    scene_.canMovePage = false;
    scene_.dim(dimUnseen);
  }
  // Waits until the slide is over. The scene may have been left by then, hence the check.
  scene_.after(moveTime, [this] {
    if (scene_.isRunning()) scene_.powerUpScene.startShutterAnimation();
  });
}

void Pages::showControls() {
  for (const auto& [tab, page] : {std::pair{&scene_.harvestButton, Page::Field},
                                  {&scene_.productButton, Page::Oven},
                                  {&scene_.processButton, Page::Kitchen}}) {
    tab->gotoAndStop(page == page_ ? 2 : 1);
    if (page == page_) scene_.selectedButtonMark.moveTo(tab->position());
  }
  scene_.doubleArrow0.visible = page_ != Page::Kitchen;
  scene_.doubleArrow1.visible = page_ != Page::Field;
}

// Tells whether a press belongs to the object under it and so must not start a swipe. The tray of
// plants counts only on the field page, where strokes reap. Objects are compared by identity, so a
// new control that shouldn't start swipes has to be added to the list.
bool Pages::keepsItsTouch(const DisplayObject& target) const {
  HarvestScene& field = scene_.harvestScene;
  if (&target == &field.touchAria) return page_ == Page::Field;
  const std::initializer_list<const DisplayObject*> controls{
      &scene_.doubleArrow0,  &scene_.doubleArrow1,  &scene_.harvestButton, &scene_.productButton,
      &scene_.processButton, &scene_.publishButton, &scene_.settingButton, &scene_.myAppButton,
      &scene_.production,    &field.harvestButton,  &field.harvestCollect};
  return std::ranges::count(controls, &target) > 0;
}

void Pages::press(const TouchEvent& touch) {
  if (!scene_.canMovePage || !scene_.main.so.data.tutorial) return;
  if (!moving() && !keepsItsTouch(touch.target)) touchStartPointX = touch.point.x;
}

// The distance is counted from the press, not from the last move. On the field −100 gives an
// offset of 740, and in the kitchen 200 gives 683. A drag beyond the whole way to or from the
// kitchen is ignored, which leaves the objects where the last move put them.
void Pages::drag(double distance) {
  scene_.canShowFukidashi = false;
  if (page_ == Page::Field && distance < 0) {
    dragTowardField(toField + distance);
  } else if (page_ == Page::Oven && distance > 0) {
    scene_.powerUpScene.visible = true;
    dragTowardField(distance);
  } else if (page_ == Page::Oven && distance < 0 && distance > -toKitchen) {
    scene_.powerUpScene.visible = false;
    dragTowardKitchen(-distance);
  } else if (page_ == Page::Kitchen && distance > 0 && distance < toKitchen) {
    scene_.resetOverlay();
    dragTowardKitchen(toKitchen - distance);
  }
}

// An offset of 0 is the oven page and 840 the field.
void Pages::dragTowardField(double offset) {
  scene_.backgroundForIncrease.x = backgroundStartPositionX + offset;
  for (const auto& [object, restX] : sliding_) object->x = restX + offset;
}

// An offset of 0 is the oven page and 883 the kitchen.
void Pages::dragTowardKitchen(double offset) {
  scene_.backgroundForIncrease.x = backgroundStartPositionX - offset;
  scene_.powerUpScene.x = powerUpSceneStartPositionX - offset;
  // Runs twice as fast as the page: at a quarter of the way the oven is half sunk, and from the
  // middle on it is gone.
  const double sunk = std::min(2 * offset / toKitchen, 1.0);
  scene_.production.y = std::lerp(productionStartPositionY, productionEndPositionY, sunk);
  scene_.flourMater.y = std::lerp(flourMaterStartPositionY, flourMaterEndPositionY, sunk);
}

void Pages::release(double distance) {
  // Cleared first, so that moves after this touch no longer drag.
  touchStartPointX.reset();
  scene_.canShowFukidashi = true;
  // The ways to and from the kitchen are judged by where the background stands, as drag may have
  // ignored the last moves.
  const double dragged = scene_.backgroundForIncrease.x;
  switch (page_) {
    case Page::Field:
      if (distance < -fieldSwipe) return gotoProductPage();
      return gotoHarvestPage();
    case Page::Oven:
      if (distance > 0) return goTo(distance > fieldSwipe ? Page::Field : Page::Oven);
      // A swipe of −200 leaves the background at 561.5, above the limit of about 533, and springs
      // back; −300 leaves it at 461.5 and goes to the kitchen.
      return goTo(dragged > backgroundStartPositionX - kitchenSwipe ? Page::Oven : Page::Kitchen);
    case Page::Kitchen:
      // The limit is about 106.7: a swipe of 300 brings the background to 178.5 and leads back to
      // the oven.
      if (dragged > backgroundEndPositionX + kitchenSwipe) return gotoProductPage();
      // A swipe to the left moves nothing, unless it went to the right first.
      if (distance >= -fieldSwipe || dragged != backgroundEndPositionX) gotoProcessPage();
  }
}

}  // namespace tolvane
