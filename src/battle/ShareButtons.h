#pragma once

#include <string>

#include "battle/BattlePart.h"

namespace tolvane {

/// The buttons on the talk box and on the result panel that post a line to Twitter.
class ShareButtons : BattlePart {
 public:
  /// Asks for the address of the movie that goes with a post, if it is not known yet.
  explicit ShareButtons(FieldScene& owner);

  void start(Listeners& listeners);

 private:
  void onTalkTweetButton();
  void onResultTweetButton() { gotoTweetView(resultText()); }
  std::string resultText() const;
  void gotoTweetView(std::string text);
};

}  // namespace tolvane
