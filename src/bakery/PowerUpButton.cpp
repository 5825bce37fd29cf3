/*
 * Shows a kitchen button's state by its frame, so the frame is also the only record that state()
 * reads back.
 */
#include "bakery/PowerUpButton.h"

#include "shell/ui/Wording.h"

namespace tolvane {

void PowerUpButton::show(State state) {
  gotoAndStop(static_cast<int>(state));
  shutter.visible = state == State::Locked;
}

void PowerUpButton::showBatch(int count, double secondsLeft) {
  show(State::Processing);
  breadCountLabel.setText("加工中\n" + piecesText(count));
  timerLabel.setText("完成まであと\n" + timeLeftText(secondsLeft));
}

}  // namespace tolvane
