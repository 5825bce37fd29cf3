/*
 * Builds the line that is posted from the talk box or the result panel, and hands it to
 * shareOnTwitter with the title of the app added. The constructor asks for the movie's address
 * only while it is still empty.
 */
#include "battle/ShareButtons.h"

#include "battle/FieldScene.h"
#include "runtime/core/Strings.h"
#include "services/MyMovie.h"
#include "services/Sharing.h"
#include "shell/Main.h"

namespace tolvane {

ShareButtons::ShareButtons(FieldScene& owner) : BattlePart(owner) {
  if (main.myMovie->movie_url.empty()) main.myMovie->_get_movie_url(main);
}

void ShareButtons::start(Listeners& listeners) {
  listeners += child("talk.tweetButton").onTap([this] { onTalkTweetButton(); });
  listeners +=
      child("resultView.resultHeader.tweetButton").onTap([this] { onResultTweetButton(); });
}

void ShareButtons::onTalkTweetButton() {
  gotoTweetView(scene.talkBox.quotation());
}

std::string ShareButtons::resultText() const {
  const int stageIndex = scene.stageNumber;
  // Index 0 reads as stage 1.
  const std::string stageName =
      numbered("ステージ", stageIndex + 1) + "『" + main.bossNameTextArray.at(stageIndex) + "』";
  // The order matters: a beaten boss comes before a lost swarm, and both come before a cleared
  // mission.
  if (scene.bossFight.isBeaten()) return stageName + "のボス撃破！";
  if (scene.swarm.breads.empty()) return "全滅しました・・・";
  return save().missionClear.at(stageIndex) ? stageName + "のミッションクリア！" : stageName;
}

void ShareButtons::gotoTweetView(std::string text) {
  playSE("buttonSound");
  shareOnTwitter(main, text.append(Main::appTitle).append("\n"));
}

}  // namespace tolvane
