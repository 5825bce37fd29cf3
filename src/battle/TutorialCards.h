#pragma once

#include <functional>
#include <optional>

#include "battle/BattlePart.h"
#include "shell/ui/TutorialGuide.h"

namespace tolvane {

/// Numbered as in the table of tutorial texts.
enum class TutorialCard { AttackItem = 5, BarrierItem = 6, Flour = 7, Boss = 13, Money = 14 };

/// The cards that halt the game to explain something, each once in a save. None comes over a talk,
/// the mission's label or display, or a question; a card that comes while another is up replaces
/// it.
class TutorialCards : BattlePart {
 public:
  explicit TutorialCards(FieldScene& owner);

  void start(Listeners& listeners);
  /// Says whether it was shown. One that cannot be shown now waits for its next occasion.
  bool showOnce(TutorialCard card);
  /// Goes on with `next` once the card has been closed, or at once if it is not shown.
  void showOnceBefore(TutorialCard card, std::function<void()> next);
  /// Lifts a card that is up over whatever has been put above it.
  void keepOnTop();
  /// Takes a card away without going on to what follows it.
  void putAway();

 private:
  bool& seen(TutorialCard card) const;
  void showTutorialView(TutorialCard card);
  void closeTutorialView();

  TutorialGuide guide_;
  std::optional<TutorialCard> number;
  /// What the card up holds back until it is closed.
  std::function<void()> next_;
};

}  // namespace tolvane
