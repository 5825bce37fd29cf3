
/*
 * Walks through the screens and checks at each stop that texts are large enough and fit, and that
 * controls are big enough to hit. Saves are filled with very large numbers where figures appear,
 * since long figures are the likeliest to overflow. The taps in a list build on each other: each
 * needs the screen that the one before it left.
 */
#include "MapFixture.h"
#include "runtime/display/TextField.h"
#include "support/BakeryPlayer.h"

namespace tolvane {
namespace {

// What can be read and hit on a small phone, in stage units.
constexpr double smallestText = 22;
constexpr double smallestTarget = 80;
// Slack for floating point, so that a size meant to be exactly at a limit passes.
constexpr double rounding = 0.01;

/// Checks every text and every control that the screen shows now.
void expectLegible(Harness& game) {
  for (const TextField* field : game.every<TextField>()) {
    // Skipping empty texts also protects the minimum below, which needs at least one glyph.
    if (!onScreen(*field) || field->text().empty()) continue;
    const Matrix matrix = field->stageMatrix();
    // Subtracting the mapped origin removes the position and leaves the vertical scale. A size of
    // 30 in a field scaled to 0.7 counts as 21 and fails.
    const Point unit = matrix(Point{0, 1}) - matrix(Point{0, 0});
    const auto sizeOf = [](const Glyph& glyph) { return glyph.character.size; };
    // One text can mix sizes, so the smallest glyph decides.
    const double size = sizeOf(std::ranges::min(field->layout().glyphs, {}, sizeOf));
    EXPECT_GE(size * unit.length(), smallestText - rounding) << field->text();
    EXPECT_FALSE(field->layout().overflows) << field->text();
  }
  for (const DisplayObject* target : game.targets()) {
    const Rect bounds = target->stageBounds();
    EXPECT_GE(std::min(bounds.width, bounds.height), smallestTarget - rounding)
        << game.pathOf(*target);
  }
}

void expectLegibleAfter(Harness& game, std::initializer_list<std::string_view> taps) {
  for (const std::string_view path : taps) {
    game.tap(path);
    // Lets the view opened or closed by the tap come to rest before it is measured.
    game.wait(600ms);
    expectLegible(game);
  }
}

void largestNumbers(SaveData& save) {
  save.releaseBreads.fill(true);
  save.stockBreads.fill(Balance::MAX_Bread - 1);
  save.breadLevels.fill(Balance::MAX_Level - 2);
  save.money = Balance::MAX_Money;
  save.flour = Balance::MAX_Flour;
  save.totalBakedBreadCount = 999'999;
  std::ranges::copy(Balance::missionNeedCount, save.missionPassage.begin());
}

TEST(Legibility, OfThePushExplanation) {
  TestGame game;
  game.awaitCurtain();
  expectLegible(game);
}

TEST(Legibility, OfTheBakery) {
  TestGame game(SceneId::Increase, [](SaveData& save) {
    largestNumbers(save);
    // Without figures, since their balloons grow from nothing.
    save.stockBreads[0] = 0;
    // Cooking times are stored as seconds since the clock's epoch, so they are built on the
    // default launch time that this game also starts with.
    const double now = std::chrono::duration<double>(Launch{}.now).count();
    save.cookingBreads = {Balance::MAX_Bread, 1};
    save.cookWaitingTimes = {now + Balance::MAX_Bread * Balance::cookingTimes.back(), now};
    save.releaseStageAnimation = {0};
  });
  expectLegible(game);
  // The first two taps close the views lying over the bakery, before the buttons beneath are
  // tried.
  expectLegibleAfter(game, {"tutorialView.closeButton", "newStageAlertView.closeButton",
                            "harvestButton", "settingButton", "optionView.closeButton",
                            "breadDetailView.detailButton", "breadDetailView.closeButton",
                            "processButton", BakeryPlayer::buttonOf(2), BakeryPlayer::buttonOf(9)});
}

TEST(Legibility, OfEveryBoardAndThePicker) {
  OnMap game(Balance::lastStage, largestNumbers);
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    game.player.openStage(stage);
    expectLegible(game);
    expectLegibleAfter(game, {"stageDetail.cancelButton"});
  }
  game.player.openStage(0);
  game.player.openPicker();
  // A full party of one kind brings the picker's total to its highest figure.
  game.player.pick({{1, Balance::totalMyBread}});
  expectLegible(game);
}

TEST(Legibility, OfEveryEntryOfTheBook) {
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    // A new game for each stage, so that each entry is opened from the same state. The entry
    // itself is checked after the third tap, which closes the talk over it.
    OnMap game(Balance::totalStages);
    game.player.openEntry(stage);
    expectLegibleAfter(game,
                       {"breadDetailView.talkButton0", "breadDetailView.talkView.talkSection",
                        "breadDetailView.talkView.closeButton", "breadDetailView.closeButton"});
  }
}

}  // namespace
}  // namespace tolvane
