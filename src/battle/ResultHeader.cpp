/*
 * Fills the result panel and counts its figures up one after another. setKind has to come first,
 * because the stored kind decides the path: a defeat goes from flour to money to the lost breads,
 * the other kinds from money to three rows of breads. enterFrame advances the current roll, and
 * the roll's finish callback leads to the next step, either directly or through celebrate with its
 * half-second pause. The closing comment clip reports the end at its frame 13.
 */
#include "battle/ResultHeader.h"

#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Arranging.h"
#include "shell/ui/Wording.h"

namespace tolvane {
namespace {

/// A roll shows its steps 0 to this, a frame each, and then its total.
constexpr int countupTime = 24;
/// The rows of breads spin up to this whatever their number, and keep the player guessing.
constexpr int rowPeak = 99;
constexpr int commentEndFrame = 13;

}  // namespace

void ResultHeader::_ini(Main& owner, const std::function<void()>& finishCountUp) {
  main = &owner;
  loseTitle->name = "loseTitle";
  resultTitle->name = "resultTitle";
  resultLastBreadCount.visible = false;
  myBreadSection.alpha = 0;
  starEffect.removeFromParent();
  for (Clip* comment : {&winComment, &loseComment}) {
    // Both clips get the callback, as startComment plays just one of them.
    comment->onFrame(commentEndFrame, finishCountUp);
  }
}

void ResultHeader::setKind(ResultKind kind, int bonus) {
  number = kind;
  if (kind == ResultKind::Win) {
    Clip& bossFlour = child("bossFlour");
    bossFlour.child<TextField>("getFlourText").setText("＋" + gramsText(bonus));
    bossFlour.visible = true;
    bossFlour.gotoAndPlay(1);
    // myBreadSection needs no hiding here: _ini made it transparent, and only a defeat reaches
    // rollSection.
    return;
  }
  setTitle(kind == ResultKind::Lose ? loseTitle : resultTitle);
  myBreadSection.visible = isDefeat();
  myBreadSection.child<TextField>("myBreadTextBody").setText("で敗北した…");
}

void ResultHeader::setTitle(const std::shared_ptr<Picture>& title) {
  swapInCentred(child("resultHeaderTitle"), *title);
}

void ResultHeader::startCountUp(const Totals& totals) {
  totals_ = totals;
  firstBreadText.alpha = deadBreadText.alpha = lastBreadText.alpha = 0;
  after(1s, [this] { rollFlour(); });
}

void ResultHeader::rollFlour() {
  getFlour.alpha = 1;
  start({&getFlour.child<TextField>("getFlourText"), totals_.flour, totals_.flour, "ｇ",
         [this] { celebrate(getFlour.position(), &ResultHeader::rollMoney); }});
}

void ResultHeader::rollMoney() {
  getMoney.alpha = 1;
  const auto next = isDefeat() ? &ResultHeader::rollSection : &ResultHeader::rollRows;
  start({&getMoney.child<TextField>("getFlourText"), totals_.money, totals_.money, "円",
         [this, next] { celebrate(getMoney.position(), next); }});
}

void ResultHeader::rollSection() {
  myBreadSection.alpha = 1;
  const int total = totals_.firstBreadCount;
  start({&myBreadSection.child<TextField>("myBreadCountText"), total, total, "",
         [this] { celebrate(myBreadSection.position(), &ResultHeader::startComment); }});
}

void ResultHeader::rollRows() {
  resultLastBreadCount.visible = true;
  // With 30 breads at the start and 12 left, the rows end at 30, 18 and 12. Each row starts the
  // next directly, and only the last one celebrates.
  rollRow(firstBreadText, totals_.firstBreadCount, [this] {
    rollRow(deadBreadText, totals_.firstBreadCount - totals_.currentBreadCount, [this] {
      rollRow(lastBreadText, totals_.currentBreadCount, [this] {
        celebrate(resultLastBreadCount.position() + Point{lastBreadText.x + 50, 0},
                  &ResultHeader::startComment);
      });
    });
  });
}

void ResultHeader::rollRow(TextField& figure, int total, std::function<void()> finish) {
  figure.alpha = 1;
  start({&figure, total, rowPeak, "", std::move(finish)});
}

void ResultHeader::start(Roll roll) {
  roll_ = std::move(roll);
  countupTimeValue = 0;
  show(0);
}

void ResultHeader::show(int value) {
  roll_->figure->setText(MyUtil::Han2Zen(value).append(roll_->unit));
}

void ResultHeader::enterFrame() {
  if (starEffect.currentFrame() == starEffect.totalFrames()) {
    starEffect.removeFromParent();
    // Back on frame 1, the clip no longer matches the test above in later frames.
    starEffect.gotoAndStop(1);
  }
  if (!roll_) return;
  if (countupTimeValue <= countupTime) {
    // A peak of 99 shows 4 at step 1, 49 at step 12 and 99 at step 24, rounded down; the total
    // replaces it in the frame after.
    show(roll_->peak * countupTimeValue++ / countupTime);
  } else {
    show(roll_->total);
    // roll_ is emptied before finish runs, because finish may start the next row at once; emptying
    // it afterwards would throw that new roll away.
    std::exchange(roll_, std::nullopt)->finish();
  }
}

void ResultHeader::celebrate(Point place, void (ResultHeader::*next)()) {
  addChild(starEffect);
  starEffect.moveTo(place);
  starEffect.gotoAndPlay(1);
  main->soundMaster.playSE("starSound");
  after(500ms, [this, next] { (this->*next)(); });
}

void ResultHeader::startComment() {
  (isDefeat() ? loseComment : winComment).gotoAndPlay(1);
}

}  // namespace tolvane
