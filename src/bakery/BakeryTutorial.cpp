/*
 * Leads a first run through the bakery, one step at a time. `show` holds back page swipes, sets
 * the card's text and pointer, dims the scene and then raises the parts that the step is about, so
 * the order of those calls decides what lies in front. Only the harvest step listens for the
 * card's close button.
 */
#include "bakery/BakeryTutorial.h"

#include "bakery/Dimming.h"
#include "bakery/IncreaseScene.h"
#include "bakery/PowerUpScene.h"
#include "shell/Main.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

constexpr double departureCardY = 580;
/// The pointer's rotation for a tab.
constexpr double upward = 210;

}  // namespace

BakeryTutorial::BakeryTutorial(IncreaseScene& scene) : scene_(scene), card_(scene) {}

void BakeryTutorial::resume() {
  const SaveData& save = scene_.main.so.data;
  // The furthest step is tested first: a save with enough of both breads goes on to the departure.
  // A batch that is still cooking counts as baked, so the player is not asked to bake again.
  if (save.stockBreads[1] >= tutorialBatch) {
    show(TutorialStep::Depart);
  } else if (save.stockBreads[0] >= tutorialBatch || save.cookingBreads[0] > 0) {
    show(TutorialStep::GoToKitchen);
  } else {
    show(TutorialStep::Bake);
  }
}

void BakeryTutorial::show(TutorialStep step) {
  scene_.canShowFukidashi = false;
  scene_.canMovePage = false;
  // The step's number is the index of its text, so the enumeration and the texts must keep the
  // same order.
  card_.showWithoutButton(scene_.main.tutorialTextArray.at(static_cast<int>(step)), stageCentre.y);
  scene_.dim(dimUnderCard);
  card_.view.raise();

  switch (step) {
    case TutorialStep::Bake:
      scene_.main.soundMaster.playSE("buttonSound");
      card_.pointAt(scene_.production, {-0.25, -0.25}, card_.pointer.rotation);
      raiseInTurn(scene_.production, card_.pointer, scene_.normalBreadCountLabel);
      // Each is raised over the one before it, so the label ends up in front of the pointer.
      break;
    case TutorialStep::GoToKitchen:
      card_.pointAt(scene_.processButton, {-0.5, 0.5}, upward);
      raiseInTurn(scene_.processButton, card_.pointer);
      break;
    case TutorialStep::Depart:
      card_.view.y = departureCardY;
      card_.pointAt(scene_.publishButton, {-1.0 / 3, -1.0 / 3}, -30);
      scene_.powerUpScene.raise();
      scene_.dim(dimUnseen);
      raiseInTurn(scene_.publishButton, card_.view, card_.pointer);
      break;
    case TutorialStep::Harvest:
      showHarvestStep();
      break;
    default:
      break;
  }
}

void BakeryTutorial::showHarvestStep() {
  // The tab cannot be used yet, so the pointer lies with it beneath the dimmer.
  card_.pointAt(scene_.harvestButton, {0.5, -0.5}, upward);
  raiseInTurn(card_.pointer, scene_.overlay, card_.view);
  harvestPicture_.visible = true;
  card_.closeButton.visible = true;
  closeTap_ = card_.closeButton.onTap([this] {
    // One tap is enough; without this, later taps would run these steps again.
    closeTap_.cancel();
    close();
    scene_.resetOverlay();
    // Comes last because an alert dims the scene and stops page swipes, which the two calls before
    // it would undo.
    scene_.alerts.setNewStageAlertView();
  });
}

void BakeryTutorial::close() {
  scene_.canShowFukidashi = true;
  scene_.canMovePage = true;
  harvestPicture_.visible = false;
  card_.hide();
}

}  // namespace tolvane
