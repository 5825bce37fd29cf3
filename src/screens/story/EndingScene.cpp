/*
 * Shows the ending, adds its one sound by frame number, and returns to the stage map from the last
 * page or the skip button. A tap resumes the story only where it has paused.
 */
#include "screens/story/EndingScene.h"

#include <utility>

#include "shell/Main.h"

namespace tolvane {
namespace {

// Frames of the story.
constexpr int sunRises = 190;
constexpr int shimmerEnds = 295;
constexpr int lastPage = 418;

}  // namespace

EndingScene::EndingScene(Main& owner) : Scene(owner, "EndingScene") {
  skipButton.visible = false;
}

void EndingScene::onStart() {
  listeners += stage().tick.listen([this] { enterFrame(); });
  listeners += ed.onTap([this] { onEd(); });
  listeners += skipButton.onTap([this] { onSkipButton(); });

  main.setMainSound(Music::Op1);
  // The exchange marks the ending as seen and returns the old flag, so the button stays hidden the
  // first time and shows from then on.
  skipButton.visible = std::exchange(main.so.data.ed, true);
}

void EndingScene::enterFrame() {
  if (ed.currentFrame() == sunRises) main.soundMaster.playSE("shineSound");
  if (ed.currentFrame() == shimmerEnds) main.soundMaster.stopSE("shineSound");
}

void EndingScene::onEd() {
  if (ed.isPlaying()) return;
  main.soundMaster.playSE("buttonSound");
  if (ed.currentFrame() == lastPage) {
    main.toStageSelect();
  } else {
    ed.play();
  }
}

void EndingScene::onSkipButton() {
  main.toStageSelect();
}

}  // namespace tolvane
