#include "screens/book/ProfileTalkSection.h"

#include <array>

#include "screens/Portraits.h"
#include "screens/book/BreadDetailView.h"
#include "services/Sharing.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr std::string_view leftCharactorName = heroName;
// A talk's number is its position here, so reordering these changes which talk a caller gets.
constexpr std::array talkByNumber{&Talks::start, &Talks::bossBefore, &Talks::bossAfter};

}  // namespace

void ProfileTalkSection::_ini(Main& owner, BreadDetailView& page) {
  main = &owner;
  breadDetailView = &page;
  listeners_ += on(Touch::Tap, [this](const TouchEvent& tap) { onClick(tap); });
  listeners_ += tweetButton.onTap([this] { onTweetButton(); });
}

void ProfileTalkSection::showProfielTalkSection(int stageIndex, int talkNumber) {
  const auto which = talkByNumber.at(talkNumber);
  talk_ = Talks::ofStage(stage().library(), stageIndex).*which;

  const bool rescued = which == &Talks::bossAfter;
  const TextTable& names = rescued ? main->picturebookArray : main->bossBattleNameTextArray;
  rightCharactorName = names.at(stageIndex);
  const auto picture =
      rescued ? makeRescuedBread(stage(), stageIndex) : makeBoss(stage(), stageIndex);
  replacePicture(child("rightCharactor"), *picture);
  setCharactorAndSerif(0);
}

void ProfileTalkSection::setCharactorAndSerif(std::size_t lineIndex) {
  currentSerifCount = lineIndex;
  const TalkLine& line = talk_.at(lineIndex);
  const bool right = line.fromRight();
  talkBackground.scaleX = right ? -1 : 1;
  speakerName.setText(right ? rightCharactorName : leftCharactorName);
  // The name is mirrored about x = 0 and its width taken off, so that it ends where the mirror
  // begins: with a left position of 40 and a width of 100, it runs from -140 to -40.
  speakerName.x = right ? -speakerTextPositionX - speakerName.width() : speakerTextPositionX;
  talkLabel.setText(line.text);
  main->soundMaster.playSE(line.voice());
}

void ProfileTalkSection::onClick(const TouchEvent& tap) {
  // This listener also hears taps on the share button, which must not turn the line that is being
  // shared.
  if (&tap.target == &tweetButton) return;
  if (currentSerifCount + 1 < talk_.size()) {
    setCharactorAndSerif(currentSerifCount + 1);
  } else {
    finishTalk();
  }
}

void ProfileTalkSection::finishTalk() {
  breadDetailView->closeTalkView();
  speakerName.x = speakerTextPositionX;
}

void ProfileTalkSection::onTweetButton() {
  main->soundMaster.playSE("buttonSound");
  shareOnTwitter(
      *main, std::string(Main::appTitle) + "\n" + quotedLine(speakerName.text(), talkLabel.text()));
}

}  // namespace tolvane
