#include "support/StoryReader.h"

#include "shell/Main.h"

namespace tolvane {
namespace {

/// Clear of the title's logo and of every button.
constexpr Point anywhere{320, 560};
/// More than any story has.
constexpr int mostPauses = 50;

}  // namespace

Clip* StoryReader::awaitPause() {
  const auto left = [this] { return game_.main().isSwitching(); };
  if (!game_.waitUntil([&] { return left() || pausedStory(); })) {
    throw std::runtime_error("no story pauses or ends");
  }
  return left() ? nullptr : pausedStory();
}

void StoryReader::readToEnd() {
  awaitScene();
  for (int pauses = 0; awaitPause(); ++pauses) {
    if (pauses == mostPauses) throw std::runtime_error("the story never ends");
    game_.tap(anywhere);
  }
  awaitScene();
}

void StoryReader::beginNewGame() {
  awaitScene();
  game_.tap("pushAlertView.closeButton");
  readToEnd();
  leaveTitle();
  readToEnd();
}

void StoryReader::leaveTitle() {
  game_.tap(anywhere);
  awaitScene();
}

Clip* StoryReader::pausedStory() {
  for (const char* name : {"op1", "op2", "ed"}) {
    auto* story = dynamic_cast<Clip*>(game_.lookUp(name));
    // One that rests on its first frame is waiting for its turn, not for a tap.
    if (story && !story->isPlaying() && story->currentFrame() > 1) return story;
  }
  return nullptr;
}

void StoryReader::awaitScene() {
  const Clip& curtain = game_.find("/loading");
  if (!game_.waitUntil([&] {
        // A tutorial card may halt the game with the curtain still about.
        return !game_.main().isSwitching() && (!curtain.visible || game_.stage().frameRate() == 0);
      })) {
    throw std::runtime_error("the curtain stays closed");
  }
}

}  // namespace tolvane
