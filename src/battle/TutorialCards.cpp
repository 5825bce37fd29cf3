/*
 * Halts the game to show a tutorial card and starts it again when the card is closed. A card
 * passes from the check of its flag in the save to the dimmed view with its pointer, and then to
 * the closing tap, which puts it away and runs whatever was held back for it. The number of the
 * card is set only while one is up, and the raising and clearing steps go by it.
 */
#include "battle/TutorialCards.h"

#include "battle/FieldScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

bool isAboutAnItem(TutorialCard card) {
  return card == TutorialCard::AttackItem || card == TutorialCard::BarrierItem;
}

}  // namespace

TutorialCards::TutorialCards(FieldScene& owner) : BattlePart(owner), guide_(owner) {}

void TutorialCards::start(Listeners& listeners) {
  const auto onTutorialCloseButton = [this] { closeTutorialView(); };
  listeners += guide_.closeButton.onTap(onTutorialCloseButton);
}

// Returns a reference into the save, so showOnce can both test and set the flag through it.
bool& TutorialCards::seen(TutorialCard card) const {
  switch (card) {
    case TutorialCard::AttackItem:
      return save().tutorialItem0;
    case TutorialCard::BarrierItem:
      return save().tutorialItem1;
    case TutorialCard::Flour:
      return save().tutorialFlour;
    case TutorialCard::Boss:
      return save().bossTutorial;
    case TutorialCard::Money:
      break;
  }
  return save().tutorialMoney;
}

bool TutorialCards::showOnce(TutorialCard card) {
  // A pick-up may land while the player is being told or asked something, or during the fade into
  // the arena, which needs the dimmer for itself.
  const bool busy = scene.talkBox.isUp() || scene.mission.isUp() || scene.questions.isAsking() ||
                    (scene.arena.hasBegun() && card != TutorialCard::Boss);
  if (seen(card) || busy || scene.outcome.hasEnded()) return false;
  seen(card) = true;
  showTutorialView(card);
  return true;
}

void TutorialCards::showOnceBefore(TutorialCard card, std::function<void()> next) {
  if (showOnce(card)) {
    next_ = std::move(next);
  } else {
    next();
  }
}

void TutorialCards::showTutorialView(TutorialCard card) {
  number = card;
  playSE("buttonSound");
  scene.stopFPS();
  guide_.show(main.tutorialTextArray.at(static_cast<int>(card)), stageCentre.y);

  if (isAboutAnItem(card)) {
    guide_.pointAt(scene.pickups.itemAria, {-0.5, -0.5}, -30);
  } else if (card == TutorialCard::Flour) {
    guide_.pointAt(scene.rewards.flourCount, {-0.5, 0.5}, 210);
    scene.rewards.flourCount.skipRoll();
  } else if (card == TutorialCard::Money) {
    guide_.pointAt(scene.rewards.moneyCount, {0.5, 0.5}, 150);
    scene.rewards.moneyCount.skipRoll();
  }
  keepOnTop();
}

void TutorialCards::keepOnTop() {
  if (!number) return;
  // The order builds the stack from below: the dimmer, the card, the counter it explains, the
  // pointer, and last the item held.
  scene.dimmer.show(Dimmer::dark);
  guide_.view.raise();
  if (number == TutorialCard::Flour) scene.rewards.flourCount.raise();
  if (number == TutorialCard::Money) scene.rewards.moneyCount.raise();
  guide_.pointer.raise();
  if (Clip* item = scene.pickups.heldItem(); item && isAboutAnItem(*number)) item->raise();
}

void TutorialCards::closeTutorialView() {
  // Taken out first, because putAway clears next_ and the continuation would be lost.
  const std::function<void()> next = std::exchange(next_, nullptr);
  scene.startFPS();
  putAway();
  playSE("buttonSound");
  if (next) next();
}

void TutorialCards::putAway() {
  next_ = nullptr;
  // With no card up the dimmer is left alone, since it may be serving a talk.
  if (!std::exchange(number, std::nullopt)) return;
  scene.dimmer.resetFieldOverLay();
  guide_.hide();
  scene.frontImportantObject();
}

}  // namespace tolvane
