/*
 * Keeps a total apart from the figure on screen: gain() raises the total at once and slides in the
 * amount, while roll() brings the figure after it.
 */
#include "battle/GainCounter.h"

#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

constexpr double dropDepth = 66.8;

}  // namespace

void GainCounter::_ini(const Main& main) {
  y -= main.tallScreenShift();
  restingY_ = y;
}

void GainCounter::startDownLabelWithSecond(Duration second) {
  animate(sequence(to(*this).y(restingY_ + dropDepth).in(200ms), delay(second),
                   to(*this).y(restingY_).in(200ms)));
}

void GainCounter::gain(int amount) {
  total_ += amount;
  startAlert(amount);
}

void GainCounter::startAlert(int amount) {
  alertView.visible = true;
  increaseCount.setText("＋" + MyUtil::Han2Zen(amount));
  animate(to(alertView).y(alertPositionY).from(label_.y).in(200ms));
  after(showTime, [this] { finishAlert(); });
}

// With a total of 25, a step of 3 and a snap of 5, the figure climbs to 18; the next call reaches
// 21, finds 26 past the total, and shows 25.
void GainCounter::roll(int step, int snap) {
  shown_ += step;
  if (total_ < shown_ + snap) shown_ = total_;
  label_.setText(MyUtil::Han2Zen(shown_) + unit_);
}

}  // namespace tolvane
