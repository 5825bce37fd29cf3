
/*
 * Plays the stage select map: icons, paging, the walking figure, the stage board, the bread
 * picker, and the ways out to battle and title. A test starts OnMap with a number of cleared
 * stages and may change the save through a callback first. Taps made with tapAndSettle let
 * movement finish, while a plain tap followed by a short wait lands in the middle of a slide,
 * where many of the rules checked here apply. Positions, sounds and reachable controls then show
 * which panel is in front.
 */
#include "MapFixture.h"
#include "runtime/display/Shapes.h"

namespace tolvane {
namespace {

/// A digit a stage: 1 locked, 2 open, 3 cleared.
std::string iconFrames(OnMap& game) {
  // One string for the whole map lets a single comparison cover all stages and print them together
  // when it fails.
  std::string frames;
  for (int index = 0; index < Balance::totalStages; ++index) {
    frames += std::to_string(game.find(numbered("island.stage", index)).currentFrame());
  }
  return frames;
}

// Passed to OnMap by the tests that go on to a battle, which need breads both in stock and in
// myBreads.
void giveBreads(SaveData& save) {
  save.stockBreads[1] = 3;
  save.myBreads = {1, 1, 1};
}

// The hour passes while the game is inactive. The ten seconds after the return leave time for the
// change to the title to finish.
void stayAwayForLong(OnMap& game) {
  game.deactivate();
  game.jump(1h);
  game.activate();
  game.wait(10s);
}

TEST(StageMap, MarksEachStageAndCountsTheCleared) {
  // After the ending the last stage counts as cleared, though it stays open for a rematch.
  const struct {
    int cleared;
    bool ending;
    std::string frames;
    std::string count;
  } cases[] = {
      {0, false, "211111111111111", "０/１５"},    {3, false, "333211111111111", "３/１５"},
      {14, false, "333333333333332", "１４/１５"}, {14, true, "333333333333332", "１５/１５"},
      {15, false, "333333333333332", "１５/１５"}, {15, true, "333333333333332", "１５/１５"}};
  for (const auto& [cleared, ending, frames, count] : cases) {
    OnMap game(cleared, [ending = ending](SaveData& save) { save.ed = ending; });
    EXPECT_EQ(iconFrames(game), frames);
    EXPECT_EQ(game.text("clearStage.clearStageText"), count);
  }

  // Only the flag of stage 2 is set. That stage shows as cleared and stage 3 as open, while stages
  // 0 and 1 stay locked, because being cleared is read for each stage by itself and not from the
  // highest one.
  OnMap gap(0, [](SaveData& save) { save.releaseStages[2] = true; });
  EXPECT_EQ(iconFrames(gap), "113211111111111");
}

TEST(StageMap, OpensOnThePageOfTheLastStageWithItsStagesInReach) {
  // Four stages share a page and the last page holds three. The position is where the island
  // itself must stand to bring that page into view.
  const struct {
    int first;
    int last;
    Point position;
  } pages[] = {{0, 3, {1089, -143.5}},
               {4, 7, {309, -143.5}},
               {8, 11, {-444.95, 79.4}},
               {12, 14, {-428.25, 1114.4}}};
  for (const auto& page : pages) {
    // The first and last stage of a page are the ones that would land on a neighbour if the
    // division were off by one.
    for (const int stage : {page.first, page.last}) {
      SCOPED_TRACE(stage);
      OnMap game(14, [&](SaveData& save) { save.lastSelectedStage = stage; });
      EXPECT_EQ(game.find("island").position(), page.position);
      EXPECT_EQ(game.shown("leftButton"), page.first != 0);
      EXPECT_EQ(game.shown("rightButton"), page.last != 14);
      const Point icon = game.find(numbered("island.stage", stage)).position();
      EXPECT_EQ(game.find("island.arrow").position(), icon);
      // The figure stands 50 below the icon that the arrow points at. The extra parentheses keep
      // the macro from splitting its arguments at the comma inside the braces.
      EXPECT_EQ(game.find("island.mapBreads").position(), (icon + Point{0, 50}));
      EXPECT_TRUE(game.reachable(numbered("island.stageSelectAria", stage)));
    }
  }
}

TEST(StageMap, TurnsOnePageAtATime) {
  OnMap game(0);
  game.tap("rightButton");
  game.wait(100ms);
  // This second tap falls into the running slide and must be ignored: the island is then about
  // halfway, near 699, and comes to rest at 309 with one sound heard, not two.
  game.tap("rightButton");
  EXPECT_NEAR(game.find("island").x, (1089 + 309) / 2.0, 35);
  game.wait(1s);
  EXPECT_EQ(game.find("island").x, 309);
  EXPECT_EQ(game.sounds(), Sounds{"MovePageSound"});
}

TEST(StageMap, RefusesALockedStageAndWalksToAnyOther) {
  OnMap game(1);
  // With one stage cleared, stage 1 is open and stage 2 locked. A refused tap must leave the
  // stored selection alone.
  game.tap("island.stageSelectAria2");
  EXPECT_EQ(game.sounds(), Sounds{"Boo"});
  EXPECT_EQ(game.stored().lastSelectedStage, 0);

  // A reference follows the figure as it moves, but the way has to be measured before the tap sets
  // it walking.
  const Clip& figure = game.find("island.mapBreads");
  const Point icon = game.find("island.stage1").position();
  const Point way = icon - figure.position();
  game.tap("island.stageSelectAria1");
  EXPECT_EQ(game.sounds(), Sounds{"ButtonSound"});
  // The selection is saved and the arrow moved at once, while the figure is still on its way.
  EXPECT_EQ(game.stored().lastSelectedStage, 1);
  EXPECT_EQ(game.find("island.arrow").position(), icon);

  const Point goal = icon + Point{0, 50};
  // The figure covers 100 units a second, so a way of 250 would take 2.5 seconds. It is checked
  // 100 ms before the arrival and 100 ms after it, when the board must be up as well.
  game.wait(fromSeconds(way.length() / 100) - 100ms);
  EXPECT_NE(figure.position(), goal);
  game.wait(200ms);
  EXPECT_EQ(figure.position(), goal);
  EXPECT_EQ(game.find("stageDetail").y, 420);
  EXPECT_FALSE(game.reachable("backButton"));
}

TEST(StageMap, KeepsItsControlsAboveTheBannerAndItsPopUpsOutOfSightOnEveryScreen) {
  // The shift is how far the bottom controls move down on taller screens. At 640 by 1136 it is
  // half of the extra 176, which is 88, and on the much taller 1080 by 2340 it stops at 100.
  for (const auto& [width, height, shift] :
       {std::tuple{640, 960, 0}, {640, 1136, 88}, {1080, 2340, 100}, {768, 1024, 0}}) {
    OnMap game(0, {}, {.options = {.model = {.screenWidth = width, .screenHeight = height}}});
    EXPECT_EQ(game.find("footer").y, 860 + shift);
    for (const char* control : {"backButton", "settingButton"}) {
      EXPECT_NEAR(game.find(control).stageBounds().bottom(), 850 + shift, 10) << control;
    }
    for (const char* popup : {"stageDetail", "stockScene.breadIcon1", "picturebookView"}) {
      // The banner is 100 high and starts at 860 plus the shift, so a waiting pop-up must begin no
      // higher than the banner's lower edge.
      EXPECT_GE(game.find(popup).stageBounds().top, 960 + shift) << popup;
    }
  }
}

TEST(StageBoard, ShowsOnlyTheStageLastTapped) {
  OnMap game(14, [](SaveData& save) { save.missionPassage[4] = 2; });
  const Clip& icon = game.find("stageDetail.stageIcon");
  // Stage 14 is the open one and the other two are cleared. Showing them in turn on the same board
  // reveals anything left over from the stage before.
  for (const int stage : {14, 4, 0}) {
    SCOPED_TRACE(stage);
    const bool cleared = stage != 14;
    game.player.openStage(stage);
    EXPECT_EQ(game.text("stageDetail.titleText"), game.main().stageTitleTextArray[stage]);
    EXPECT_EQ(game.text("stageDetail.bossName.bossNameText"), game.main().bossNameTextArray[stage]);
    EXPECT_THAT(game.text("stageDetail.missionBoard.missionProcessText"),
                testing::EndsWith(stage == 14  ? "\n０/１０"
                                  : stage == 4 ? "\n２/５"
                                               : "\n０/１"));

    // An uncleared boss is small, dark and joined by a question mark. A cleared one appears in its
    // rescued form, larger and in full colour.
    const Clip& boss = icon.child("bossShadow");
    EXPECT_EQ(boss.className(), numbered(cleared ? "BossAfter" : "Boss", stage));
    EXPECT_EQ(boss.scaleX, cleared ? 0.6 : 0.25);
    EXPECT_NEAR(boss.tint.red, cleared ? 1 : 0.1, 1e-9);
    EXPECT_EQ(icon.child("question").visible, !cleared);
    EXPECT_EQ(game.find("stageDetail.missionBoard.sampleEnemy").className(),
              numbered("Enemy", stage));
    // Exactly one child means that the background of the previous stage was replaced and not
    // covered over.
    const auto& backgrounds = icon.child("stageIconBackground").children();
    ASSERT_EQ(backgrounds.size(), 1);
    // Compares addresses and not pixels, which works because makeBitmap must give the same shared
    // image for the same name.
    EXPECT_EQ(&dynamic_cast<Picture&>(*backgrounds[0]).image(),
              &game.stage().makeBitmap(numbered("StageIconBackground", stage))->image());
    game.player.tapAndSettle("stageDetail.cancelButton");
  }
}

TEST(StageMap, StaysUsableWhenTappedDuringSlides) {
  OnMap game(1, giveBreads);
  game.player.openStage(0);
  // The board is still leaving when its start button is tapped. A picker raised now would cover
  // the back button.
  game.tap("stageDetail.cancelButton");
  game.player.tapAndSettle("stageDetail.startButton");
  EXPECT_TRUE(game.reachable("backButton")) << "a leaving board raises no picker";

  game.player.openStage(0);
  // Stage 1 is tapped 450 ms after the cancel. The board must end up at 420, so nothing left of
  // the closing slide may carry it away again.
  game.tap("stageDetail.cancelButton");
  game.wait(450ms);
  game.player.tapAndSettle("island.stageSelectAria1");
  EXPECT_EQ(game.find("stageDetail").y, 420);

  game.player.openPicker();
  // The second tap on the close button must not reach through to the board. The picker ends at
  // 1460 and the board stays open, which keeps the back button covered.
  game.tap("stockScene.closeButton");
  game.wait(100ms);
  game.player.tapAndSettle("stockScene.closeButton");
  EXPECT_EQ(game.find("stockScene").y, 1460);
  EXPECT_FALSE(game.reachable("backButton"));

  game.player.openPicker();
  // Here the start button wins over a close already under way. Had it been ignored, the picker
  // would be gone and the board's cancel button in reach.
  game.tap("stockScene.closeButton");
  game.player.tapAndSettle("stockScene.startButton");
  EXPECT_FALSE(game.reachable("stageDetail.cancelButton"))
      << "there is no way back from a departure";
}

TEST(StageMap, CanBeBackedOutOfAfterAnyFlurryOfTaps) {
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    OnMap game(8);
    // A fixed seed repeats the same taps, so the seed named in the trace is enough to replay a
    // failure.
    Random random(seed);
    std::vector<DisplayObject*> controls = game.every<DisplayObject>();
    std::erase_if(controls, [](const DisplayObject* object) { return !object->listensForTouch(); });
    // A finger that strays onto either of these would leave the map.
    for (const char* exit : {"backButton", "optionView.opedButton"}) {
      game.find(exit).touchable = Touchable::No;
    }
    for (int tries = 0; tries < 600; ++tries) {
      // The centre is worked out anew for each try, because the controls move with their panels.
      // Those lying outside the view are skipped, so fewer than 600 taps may be made.
      const Point point = controls[random.below(controls.size())]->stageBounds().centre();
      if (!game.stage().view().contains(point)) continue;
      game.tap(point);
      game.wait(random.below(400) * 1ms);
    }
    game.wait(1s);
    // The order runs from the front panel to the back one, since a covered close button cannot be
    // reached. Panels that are not open are passed over.
    for (const char* way : {"breadDetailView.talkView.closeButton", "breadDetailView.closeButton",
                            "picturebookView.closeButton", "optionView.closeButton",
                            "stockScene.closeButton", "stageDetail.cancelButton"}) {
      if (game.reachable(way)) game.player.tapAndSettle(way);
    }
    EXPECT_TRUE(game.reachable("settingButton"));
    EXPECT_EQ(game.find("island").touchable, Touchable::Yes);
    for (const char* popup :
         {"breadDetailView", "picturebookView", "optionView", "stockScene", "stageDetail"}) {
      EXPECT_GT(game.find(popup).y, 1300) << popup;
    }
  }
}

TEST(StageMap, IgnoresTheCloseOfAPanelThatIsStillSlidingIn) {
  for (const auto& [button, view] :
       {std::pair<std::string, std::string>{"settingButton", "optionView"},
        {"picturebookButton", "picturebookView"}}) {
    OnMap game(0);
    game.tap(button);
    // After 400 ms the panel is still sliding in. The close is heard, but the panel carries on to
    // 480, and only the second close sends it to 2000.
    game.wait(400ms);
    game.player.tapAndSettle(view + ".closeButton");
    EXPECT_EQ(game.sounds(), (Sounds{"ButtonSound", "Cancel"}));
    EXPECT_EQ(game.find(view).y, 480);
    game.player.tapAndSettle(view + ".closeButton");
    EXPECT_EQ(game.find(view).y, 2000);
    game.tap("backButton");
    game.awaitStart();
    EXPECT_EQ(game.sceneName(), "increaseScene");
  }
}

TEST(StageMap, FadesForTwoSecondsBeforeTheBattleAndDropsTheNewMark) {
  OnMap game(1, giveBreads);
  EXPECT_TRUE(game.shown("island.stage1.newMark"));
  game.player.openStage(1);
  game.player.openPicker();
  game.events();
  game.tap("stockScene.startButton");
  EXPECT_EQ(game.sounds(), Sounds{"GotoFieldSound"});
  // The fade lasts two seconds. After 1950 ms the screen is almost covered and the switch must not
  // have begun, and the last 50 ms complete the time.
  game.wait(1950ms);
  EXPECT_GT(game.find("overlay").alpha, 0.9);
  EXPECT_FALSE(game.main().isSwitching());
  game.wait(50ms);
  game.awaitStart();
  EXPECT_EQ(game.sceneName(), "secondFieldScene");

  // Departing for stage 1 was enough to remove its mark for later visits.
  game.goTo(SceneId::StageSelect);
  EXPECT_FALSE(game.shown("island.stage1.newMark"));
}

TEST(StageMap, ALongAbsenceDuringTheFadeEndsOnTheTitle) {
  OnMap game(0, giveBreads);
  game.player.openStage(0);
  game.player.openPicker();
  game.player.tapAndSettle("stockScene.startButton");
  stayAwayForLong(game);
  EXPECT_EQ(game.sceneName(), "titleScene");
}

TEST(StageMap, IsFreedAndStartsAfreshAfterALongAbsenceWithAnyPopUpOpen) {
  // Each list is tapped in order and leaves another panel in front: the board, the picker, the
  // options, and a talk inside a picture book entry.
  const std::vector<std::vector<std::string>> ways{
      {"island.stageSelectAria1"},
      {"island.stageSelectAria1", "stageDetail.startButton", "stockScene.rightButton1"},
      {"settingButton"},
      {"picturebookButton", "picturebookView.rescureBread.picturebookButton0",
       "breadDetailView.talkButton1"}};
  for (const auto& taps : ways) {
    SCOPED_TRACE(taps.back());
    OnMap game(1, giveBreads);
    // A weak pointer does not keep the scene alive, so it expires only if nothing, such as an open
    // panel or a pending callback, still owns the old scene.
    const std::weak_ptr<Scene> left = share(game.scene());
    for (const std::string& path : taps) game.player.tapAndSettle(path);
    stayAwayForLong(game);
    EXPECT_TRUE(left.expired());

    game.goTo(SceneId::StageSelect);
    game.player.enterStage(0);
    EXPECT_EQ(game.sceneName(), "firstFieldScene");
  }
}

}  // namespace
}  // namespace tolvane
