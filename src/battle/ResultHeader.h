#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/Stage.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace tolvane {

class Main;

enum class ResultKind {
  Win,
  /// Every bread was lost in the boss fight.
  Lose,
  /// The player left with breads.
  Escape,
  /// Every bread was lost on the field.
  NoBread,
};

/// The result panel: it says how the battle ended, and counts up what it brought.
class ResultHeader : public Clip {
 public:
  struct Totals {
    int flour = 0;
    int money = 0;
    int firstBreadCount = 0;
    int currentBreadCount = 0;
  };

  using Clip::Clip;

  /// `finishCountUp` is called when everything has been counted.
  void _ini(Main& owner, const std::function<void()>& finishCountUp);
  /// A win shows the boss's flour as a bonus.
  void startWinHeader(int bonus) { setKind(ResultKind::Win, bonus); }
  void startLoseHeader() { setKind(ResultKind::Lose, 0); }
  void startEscapeHeader() { setKind(ResultKind::Escape, 0); }
  void startNoBreadHeader() { setKind(ResultKind::NoBread, 0); }
  void startCountUp(const Totals& totals);
  void enterFrame();

  bool isDefeat() const { return number == ResultKind::Lose || number == ResultKind::NoBread; }

  ResultKind number = ResultKind::Win;

 private:
  /// One figure running up to its total.
  struct Roll {
    TextField* figure;
    int total;
    /// What it seems to run toward until it stops.
    int peak;
    std::string_view unit;
    std::function<void()> finish;
  };

  void setKind(ResultKind kind, int bonus);
  void setTitle(const std::shared_ptr<Picture>& title);
  void rollFlour();
  void rollMoney();
  void rollRows();
  void rollSection();
  void rollRow(TextField& figure, int total, std::function<void()> finish);
  void start(Roll roll);
  void show(int value);
  /// Sparkles at `place`, and goes on after a pause.
  void celebrate(Point place, void (ResultHeader::*next)());
  void startComment();

  Clip& getFlour = child("getFlour");
  Clip& getMoney = child("getMoney");
  Clip& resultLastBreadCount = child("resultLastBreadCount");
  TextField& firstBreadText = resultLastBreadCount.child<TextField>("firstBreadText");
  TextField& deadBreadText = resultLastBreadCount.child<TextField>("deadBreadText");
  TextField& lastBreadText = resultLastBreadCount.child<TextField>("lastBreadText");
  Clip& myBreadSection = child("myBreadSection");
  Clip& starEffect = child("starEffect");
  Clip& winComment = child("resultHeaderComment.winComment");
  Clip& loseComment = child("resultHeaderComment.loseComment");

  const std::shared_ptr<Picture> loseTitle = stage().makeBitmap("LoseTitleImage");
  const std::shared_ptr<Picture> resultTitle = stage().makeBitmap("ResultTitle");

  Main* main = nullptr;
  Totals totals_;
  std::optional<Roll> roll_;
  int countupTimeValue = 0;
};

}  // namespace tolvane
