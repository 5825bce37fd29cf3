/*
 * Runs the kitchen from the save. On enterFrame each button is set from its kind's unlock, its due
 * time and the clock, and a tap then acts on the state that the button shows: an idle one opens
 * the count pop-up, where deciding starts a batch, and a done one has its batch credited. The
 * pop-up, the invitation and the tutorial card share one dimmer, so whatever is raised last lies
 * on top. _ini has to run before anything that reads the save, as it sets the pointers to it.
 */
#include "bakery/PowerUpScene.h"

#include <algorithm>
#include <utility>

#include "bakery/Dimming.h"
#include "bakery/IncreaseScene.h"
#include "runtime/core/Strings.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

using State = PowerUpButton::State;

constexpr double overlayParkedY = 1700;
constexpr double invitationParkedX = 1000;
constexpr double cardY = 580;

/// The first batch of this kind brings the invitation to write a review.
constexpr int reviewKind = 3;
constexpr auto invitationEcho = 600ms;

constexpr Frames shutterRattle{17};
constexpr auto flashTime = 300ms;

}  // namespace

PowerUpScene::PowerUpScene(Stage& stage, const Symbol& symbol)
    : Clip(stage, symbol), alerts_(getAlertView, [this] {
        if (!save().tutorial) scene_->showTutorialView(TutorialStep::Depart);
      }) {
  announceReviewView.visible = false;
  powerUpInfo.visible = false;
  for (int index = 0; index < buttonCount; ++index) {
    buttons_.at(index) = &child<PowerUpButton>(numbered("powerUpButton", index));
    // The save's batches go by this number but releaseBreads goes by kind(), which is one higher:
    // button 2 is kind 3.
    buttons_.at(index)->number = index;
  }
}

void PowerUpScene::_ini(Main& main, IncreaseScene& scene) {
  main_ = &main;
  scene_ = &scene;
  powerUpInfo._ini(main);

  listeners_ += powerUpInfo.cancelButton.onTap([this] { onCancel(); });
  listeners_ += powerUpInfo.decideButton.onTap([this] { onDecide(); });
  listeners_ += announceReviewView.child("noButton").onTap([this] { closeInvitation(); });
  listeners_ += announceReviewView.child("reviewButton").onTap([this] {
    main_->_review();
    closeInvitation();
  });
  listeners_ += card_.closeButton.onTap([this] { onTutorialCloseButton(); });
  for (PowerUpButton* button : buttons_) {
    listeners_ += button->onTap([this, button] { onButton(*button); });
  }

  enterFrame();
  // One sound serves all batches that are done at the start, while update sounds only for a button
  // it saw processing.
  if (std::ranges::count(buttons_, State::Done, &PowerUpButton::state) > 0) play("finishPowerUp");
}

void PowerUpScene::_remove() {
  powerUpInfo._remove();
  listeners_.clear();
}

void PowerUpScene::enterFrame() {
  for (PowerUpButton* button : buttons_) update(*button);
}

SaveData& PowerUpScene::save() const {
  return main_->so.data;
}

void PowerUpScene::play(std::string_view effect) const {
  main_->soundMaster.playSE(effect);
}

// Fetches the dimmer back from where it was parked. Passing its own alpha keeps the darkness it
// has.
void PowerUpScene::showOverlay(double darkness) {
  overlay.moveTo(stageCentre);
  overlay.alpha = darkness;
}

// The buttons.

bool PowerUpScene::awaitsReveal(const PowerUpButton& button) const {
  return std::ranges::count(save().releaseAnimation, button.number) > 0;
}

// The order of the checks decides the state: locked, awaiting the reveal, no batch, still running,
// done.
void PowerUpScene::update(PowerUpButton& button) {
  if (!save().releaseBreads.at(button.kind())) return button.show(State::Locked);
  button.countText.setText(MyUtil::Han2Zen(main_->getAllBreadCount(button.kind())));
  // Left as it is, it stays behind its shutter until the reveal.
  if (awaitsReveal(button)) return;

  const double due = save().cookWaitingTimes.at(button.number);
  // A tapped batch stays in the save until collect's delayed call. Without the flag, an update in
  // between would show it as done again.
  if (due == 0 || button.onGetCookedBreads) return button.show(State::Idle);
  const double left = main_->cookingSecondsLeft(button.kind());
  // With exactly 0 seconds left the batch still counts as running, and only below that is it done.
  if (left >= 0) return button.showBatch(save().cookingBreads.at(button.number), left);

  // Has to be read before show changes the frame. It makes the sound and the card come once, not
  // on every later frame.
  const bool justFinished = button.state() == State::Processing;
  button.show(State::Done);
  if (!justFinished) return;
  play("finishPowerUp");
  if (!save().tutorial) showTutorialView(TutorialStep::Collect);
}

void PowerUpScene::onButton(PowerUpButton& button) {
  if (button.state() == State::Locked || button.state() == State::Processing) return;
  if (button.onGetCookedBreads || awaitsReveal(button) || scene_->page() != Page::Kitchen) return;

  // A full stock refuses a done batch too, which then waits in the save.
  if (main_->getAllBreadCount(button.kind()) >= Balance::MAX_Bread) {
    play("boo");
  } else if (button.state() == State::Done) {
    collect(button);
  } else {
    openPopup(button);
  }
}

void PowerUpScene::collect(PowerUpButton& button) {
  button.show(State::Idle);
  button.onGetCookedBreads = true;
  play("kan");
  if (!save().tutorial) showTutorialView(TutorialStep::Collected);
  after(0ms, [this, &button] {
    alerts_.queue(button.kind(), save().cookingBreads.at(button.number));
    main_->finishCookBread(button.kind());
    // Lowered before update, which would otherwise show the button idle whatever the save says.
    button.onGetCookedBreads = false;
    update(button);
  });
}

// The count pop-up.

void PowerUpScene::openPopup(PowerUpButton& button) {
  play("buttonSound");
  selectButton = &button;
  button.inputButton.gotoAndPlay(1);
  powerUpInfo.open(button.kind());
  showOverlay(overlay.alpha);
  raiseInTurn(overlay, powerUpInfo);
  scene_->canMovePage = false;
  scene_->frontImportantObject();
}

void PowerUpScene::closePopup() {
  // In the tutorial the dimmer stays in place, since both callers show a card right after closing.
  if (save().tutorial) overlay.y = overlayParkedY;
  overlay.lower();
  powerUpInfo.close();
  selectButton = nullptr;
  scene_->canMovePage = !announceReviewView.visible;
  // startBatch shows the invitation before it closes the pop-up, so the dimmer just lowered is
  // brought back beneath it, and the pages stay locked until closeInvitation.
  if (announceReviewView.visible) {
    showOverlay(overlay.alpha);
    raiseInTurn(overlay, announceReviewView);
  }
  scene_->setMoneyText();
}

void PowerUpScene::onDecide() {
  const int count = powerUpInfo.count();
  // A count of 0 is taken as cancelling, and so is a second tap on decide, when closePopup has
  // already cleared the button.
  if (!selectButton || count == 0) return onCancel();
  // During the tutorial 25 starts the batch, while 24 brings the WrongCount card and leaves the
  // pop-up open.
  if (save().tutorial || count == tutorialBatch) return startBatch(*selectButton, count);
  showTutorialView(TutorialStep::WrongCount);
  play("boo");
}

void PowerUpScene::onCancel() {
  play("cancelSound");
  closePopup();
  if (!save().tutorial) resumeTutorial();
}

void PowerUpScene::startBatch(PowerUpButton& button, int count) {
  play("buttonSound");
  main_->setCookBread(button.kind(), count);
  // The time grows with the count: 25 pieces at a cooking time of 2 would show 50 seconds.
  button.showBatch(count, count * Balance::cookingTimes.at(button.number));
  // Other kinds never reach the exchange, so they leave the flag alone. It returns the old value
  // while setting the new one, so only the first batch gets through.
  if (button.kind() == reviewKind && !std::exchange(save().inductionReview, true)) {
    showInvitation();
    // A hasty second tap on the decide button may have dismissed it unread.
    after(invitationEcho, [this] { showInvitation(); });
  }
  closePopup();
  if (!save().tutorial) showTutorialView(TutorialStep::Wait);
  scene_->removeAllBreadOnBox();
  scene_->setNormalBreadCountLabel();
}

// The reveal of a new kind.

void PowerUpScene::startShutterAnimation() {
  // The list must not change during this loop. finishReveal erases from it only later, once the
  // shutter and the flash have run.
  for (const int index : save().releaseAnimation) reveal(*buttons_.at(index));
}

void PowerUpScene::reveal(PowerUpButton& button) {
  // A button already being revealed is left alone, so a repeated call does not start its animation
  // anew.
  if (std::exchange(button.revealing, true)) return;
  button.show(State::Locked);
  button.shutter.gotoAndPlay(1);
  after(shutterRattle, [this] { play("shutterSound"); });
  after(button.shutter.duration(), [this, &button] {
    button.powerUpFlash.gotoAndPlay(1);
    after(flashTime, [this, &button] { finishReveal(button); });
  });
  scene_->canMovePage = false;
  scene_->dim(dimUnseen);
}

void PowerUpScene::finishReveal(PowerUpButton& button) {
  button.revealing = false;
  button.show(State::Idle);
  child(numbered("effect", button.number)).play();
  // With its number gone, update looks after the button again. The flush follows so that the
  // stored save no longer asks for this reveal.
  std::erase(save().releaseAnimation, button.number);
  main_->so.flush();
  scene_->canMovePage = true;
  scene_->resetOverlay();
}

// The review invitation.

void PowerUpScene::showInvitation() {
  showOverlay(dimUnderAlert);
  announceReviewView.visible = true;
  announceReviewView.moveTo(stageCentre);
}

void PowerUpScene::closeInvitation() {
  announceReviewView.visible = false;
  announceReviewView.x = invitationParkedX;
  overlay.y = overlayParkedY;
  scene_->canMovePage = true;
}

// The tutorial.

void PowerUpScene::resumeTutorial() {
  // Shown in every case because it aims the pointer, which the Wait step raises but does not move.
  showTutorialView(TutorialStep::PickJam);
  const State batch = buttons_.front()->state();
  if (batch == State::Processing) showTutorialView(TutorialStep::Wait);
  if (batch == State::Done) showTutorialView(TutorialStep::Collect);
}

void PowerUpScene::showTutorialView(TutorialStep step) {
  card_.showWithoutButton(main_->tutorialTextArray.at(static_cast<int>(step)), cardY);
  showOverlay(dimUnderCard);
  // Comes before the switch, so that what a step raises there ends up above the dimmer.
  raiseInTurn(overlay, card_.view);

  PowerUpButton& jam = *buttons_.front();
  switch (step) {
    case TutorialStep::PickJam:
    case TutorialStep::Collect:
      card_.pointAt(jam, {0.5, -0.5}, 30);
      [[fallthrough]];
    case TutorialStep::Wait:
      raiseInTurn(jam, card_.pointer);
      break;
    case TutorialStep::Collected:
      // The card goes at once, but the dimmer stays to lie under the alert.
      getAlertView.raise();
      card_.hide();
      break;
    case TutorialStep::WrongCount:
      card_.pointer.y = TutorialGuide::parkedY;
      card_.closeButton.visible = true;
      break;
    default:
      break;
  }
}

void PowerUpScene::onTutorialCloseButton() {
  play("buttonSound");
  card_.hide();
  // After a wrong count the pop-up is still open beneath the card, so raising it lets the player
  // correct the number.
  raiseInTurn(overlay, powerUpInfo);
}

}  // namespace tolvane
