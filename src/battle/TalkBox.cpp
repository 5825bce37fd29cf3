/*
 * Plays a talk as a queue of lines with a continuation behind it. Showing a talk fills the queue
 * and stores what follows, each tap outside the share button drops the front line, and the tap
 * that empties the queue parks the box and runs the continuation. Whether the box is up is judged
 * from its x alone, so moving it is what opens and closes a talk for the rest of the battle.
 */
#include "battle/TalkBox.h"

#include <algorithm>

#include "battle/FieldScene.h"
#include "runtime/core/Strings.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr double parkedX = 1100;
constexpr Point rightPortrait{185, -225};
constexpr Point leftPortrait{-185, -180};
/// A portrait that reached further below its place would show beside the box.
constexpr double deepestPortrait = 175;
constexpr double rightNameX = 65;
constexpr double leftNameX = -288;

}  // namespace

void TalkBox::start(Listeners& listeners) {
  talks_ = Talks::ofStage(scene.stage().library(), scene.stageNumber);
  setPortrait(leftChar, make("BreadOrigin0", "leftChar"), leftPortrait);
  listeners += talk.on(Touch::Tap, [this, &share = talk.child("tweetButton")](auto& touch) {
    if (!touch.target.isWithin(share)) onTalkLabel();
  });
}

void TalkBox::showStartTalk() {
  setTalkLabel(talks_.start, "Boss", [this] { scene.mission.showStartLabel(); });
}

void TalkBox::showBossBeforeTalk() {
  setTalkLabel(talks_.bossBefore, "Boss", [this] {
    scene.cards.showOnceBefore(TutorialCard::Boss, [this] { scene.arena.showCautionAnimation(); });
  });
}

void TalkBox::showBossAfterTalk() {
  setTalkLabel(talks_.bossAfter, "BossAfter", [this] { scene.outcome.showResultView(); });
}

// Needs a talk with at least one line, because showLine reads the front at once.
void TalkBox::setTalkLabel(const Talk& lines, std::string_view portrait,
                           std::function<void()> next) {
  lines_ = lines;
  next_ = std::move(next);
  setPortrait(rightChar, make(numbered(portrait, scene.stageNumber), "rightChar"), rightPortrait);
  scene.isNoDamage = true;
  scene.dimmer.show(Dimmer::dark);
  talk.x = stageCentre.x;
  talk.raise();
  showLine();
}

void TalkBox::setPortrait(std::shared_ptr<Clip>& slot, std::shared_ptr<Clip> portrait,
                          Point place) {
  if (slot) slot->removeFromParent();
  slot = std::move(portrait);
  // A portrait whose bottom edge is at 200 is 25 past the limit of 175 and goes up by 25; one at
  // 150 stays at its place.
  slot->moveTo(place.x, place.y - std::max(slot->bounds().bottom() - deepestPortrait, 0.0));
  slot->touchable = Touchable::No;
  talk.addChildAt(*slot, 0);
}

void TalkBox::showLine() {
  const TalkLine& line = lines_.front();
  talkLabel.setText(line.text);
  playSE(line.voice());

  const bool right = line.fromRight();
  const TextTable& names =
      scene.bossFight.isBeaten() ? main.picturebookArray : main.bossBattleNameTextArray;
  spakerName.setText(right ? std::string_view(names.at(scene.stageNumber)) : heroName);
  spakerName.x = right ? rightNameX : leftNameX;
  talkBackground.scaleX = right ? -1 : 1;
}

void TalkBox::onTalkLabel() {
  // Once the queue has run out, a further tap must not run the continuation again.
  if (lines_.empty()) return;
  lines_ = lines_.subspan(1);
  if (!lines_.empty()) {
    showLine();
    return;
  }
  // The box has to leave the centre before the continuation runs: the boss's tutorial card is
  // refused while a talk is up, and would be skipped.
  talk.x = parkedX;
  rightChar->removeFromParent();
  next_();
}

std::string TalkBox::quotation() const {
  return quotedLine(spakerName.text(), talkLabel.text());
}

}  // namespace tolvane
