/*
 * Plays the opening in two parts, with sounds and music set off by frame numbers. main.opNumber
 * chooses the route: the second part alone, both parts in a row for a replay, or otherwise the
 * first part and then the title. Before any of them, a player without pushFlg gets an explanation
 * of notifications, and closing it starts the story. Each tick checks both parts for cues.
 */
#include "screens/story/OpeningScene.h"

#include "runtime/core/Strings.h"
#include "runtime/device/System.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr double shownStoryX = -100;
constexpr double parkedStoryX = -1000;
constexpr double parkedPanelX = -800;

// What happens on which frame of the first part…
constexpr int tinShaken = 200;
constexpr int tinShakenAgain = 237;
constexpr int breadsStir = 391;
constexpr int firstPartEnd = 514;
// …and of the second.
constexpr int melonBursts = 81;
constexpr int brawlBegins = 191;
constexpr int vanDoorSlams = 256;
constexpr int vanLeaves = 487;
constexpr int secondPartEnd = 674;

constexpr std::string_view whyPush =
    "このゲームにはゲームの進行をプッシュ通知でお知らせする機能があります。\n\n"
    "プッシュ通知はオンにしておくこと\nおすすめいたします。";
constexpr std::string_view whereToSwitchPush =
    "\nプッシュ通知のオンオフは\n「記録」ボタンから設定できます。";

}  // namespace

OpeningScene::OpeningScene(Main& owner) : Scene(owner, "OpeningScene") {
  // Both parts wait on frame 1, which carries no cue, so the ticks that pass during the
  // explanation set nothing off.
  op1.gotoAndStop(1);
  op2.gotoAndStop(1);
  skipButton.visible = main.so.data.op;
}

void OpeningScene::onStart() {
  listeners += stage().tick.listen([this] { enterFrame(); });
  listeners += skipButton.onTap([this] { onSkipButton(); });
  listeners += op1.onTap([this] { onOp1(); });
  listeners += op2.onTap([this] { onOp2(); });
  listeners += closeButton.onTap([this] { onPushAlertViewCloseButton(); });

  if (main.so.data.pushFlg) {
    startStory();
  } else {
    showPushExplanation();
  }
}

void OpeningScene::enterFrame() {
  cueFirstPart();
  cueSecondPart();
}

void OpeningScene::showPushExplanation() {
  const std::string& maker = stage().device().system.info().manufacturer;
  // If neither branch applies, the text field keeps what it already holds.
  if (main.isIOS()) {
    pushAlertText.setText(whyPush);
  } else if (contains(maker, "Android") || contains(maker, "Linux")) {
    pushAlertText.setText(std::string(whyPush).append(whereToSwitchPush));
  }

  overlay.alpha = 0.5;
  for (Clip* layer : {&overlay, &pushAlertView}) {
    layer->raise();
    layer->moveTo(stageCentre);
  }
}

void OpeningScene::onPushAlertViewCloseButton() {
  overlay.x = pushAlertView.x = parkedPanelX;
  // This waits for the close button, so that it comes after the player has seen the explanation.
  main.initLocalPush();
  main.soundMaster.playSE("buttonSound");
  startStory();
}

void OpeningScene::startStory() {
  if (main.opNumber == Main::Opening::SecondPart) {
    op1.removeFromParent();
    startSecondPart();
    // Here the first part never plays, so its cue at breadsStir can't start this music. In a
    // replay it is already running when the second part begins.
    main.setMainSound(Music::Op2);
  } else {
    op1.gotoAndPlay(1);
    main.setMainSound(Music::Op1);
  }
}

void OpeningScene::startSecondPart() {
  op2.x = shownStoryX;
  op2.gotoAndPlay(1);
}

void OpeningScene::cueFirstPart() {
  // A cue fires on each tick that finds the story on its frame, so it belongs on a frame where the
  // story doesn't pause.
  switch (op1.currentFrame()) {
    case tinShaken:
    case tinShakenAgain:
      main.soundMaster.playSE("shakaShaka");
      break;
    case breadsStir:
      main.setMainSound(Music::Op2);
      break;
    case firstPartEnd:
      endFirstPart();
      break;
  }
}

void OpeningScene::cueSecondPart() {
  switch (op2.currentFrame()) {
    case melonBursts:
    case vanDoorSlams:
      main.soundMaster.playSE("bloodFlow");
      main.soundMaster.playSE("carClose");
      break;
    case brawlBegins:
      main.soundMaster.playSE("bokoboko");
      break;
    case vanLeaves:
      main.soundMaster.playSE("carEngine");
      break;
    case secondPartEnd:
      endSecondPart();
      break;
  }
}

void OpeningScene::endFirstPart() {
  op1.stop();
  if (isReplay()) {
    op1.x = parkedStoryX;
    // This takes the first part off firstPartEnd. Left on frame 514, it would end again on the
    // next tick and restart the second part each time.
    op1.gotoAndStop(1);
    startSecondPart();
  } else {
    main.toTitle();
  }
}

void OpeningScene::endSecondPart() {
  // The constructor reads this flag, so the skip button appears from the next showing on.
  main.so.data.op = true;
  op2.stop();
  main.toScene(isReplay() ? SceneId::StageSelect : SceneId::Increase);
}

bool OpeningScene::isReplay() const {
  return main.opNumber == Main::Opening::Replay;
}

void OpeningScene::playOn(Clip& story) {
  // Only a paused story answers a tap; while it runs, the tap has no effect and makes no sound.
  if (story.isPlaying()) return;
  story.play();
  main.soundMaster.playSE("buttonSound");
}

void OpeningScene::onSkipButton() {
  main.soundMaster.playSE("buttonSound");
  // A replay goes back to the map, as it does at its end. Otherwise skipping leads to the title,
  // not to the scene that follows the second part.
  main.toScene(isReplay() ? SceneId::StageSelect : SceneId::Title);
}

}  // namespace tolvane
