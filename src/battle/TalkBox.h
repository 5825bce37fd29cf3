#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "battle/BattlePart.h"
#include "shell/Talks.h"

namespace tolvane {

/// The stage's three talks, a line for each tap.
class TalkBox : BattlePart {
 public:
  using BattlePart::BattlePart;

  void start(Listeners& listeners);
  /// Leads to the mission label.
  void showStartTalk();
  /// Leads to the boss's tutorial card, or straight to the warning.
  void showBossBeforeTalk();
  /// Leads to the result.
  void showBossAfterTalk();

  bool isUp() const { return talk.x == stageCentre.x; }
  /// The line on show, with its speaker's name.
  std::string quotation() const;

 private:
  void setTalkLabel(const Talk& lines, std::string_view portrait, std::function<void()> next);
  void onTalkLabel();
  void showLine();
  void setPortrait(std::shared_ptr<Clip>& slot, std::shared_ptr<Clip> portrait, Point place);

  Clip& talk = child("talk");
  Clip& talkBackground = talk.child("talkBackground");
  TextField& talkLabel = talk.child<TextField>("talkLabel");
  TextField& spakerName = talk.child<TextField>("spakerName");
  std::shared_ptr<Clip> rightChar;
  std::shared_ptr<Clip> leftChar;
  Talks talks_;
  /// What is left of the talk under way, from the line on show.
  std::span<const TalkLine> lines_;
  std::function<void()> next_;
};

}  // namespace tolvane
