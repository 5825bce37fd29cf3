/*
 * Plays the picture book on the map screen by simulated touch: its entries, its pages and the
 * talks that can be replayed from an entry. The first argument of OnMap is the number of cleared
 * stages, and so of rescued entries. Display objects are found by dotted paths, and the checks
 * compare their text, class, visibility and reach. Both events() and sounds() hand over what was
 * recorded since the last call, so a bare events() wipes the record before the step under test.
 */
#include "MapFixture.h"
#include "runtime/display/TextField.h"
#include "services/Addresses.h"
#include "shell/Talks.h"

namespace tolvane {
namespace {

// Ends without a number on purpose: a test appends the stage index to name one button, as in
// picturebookButton0.
const std::string entry = "picturebookView.rescureBread.picturebookButton";
const std::string section = "breadDetailView.talkView.talkSection";

void openTalk(OnMap& game, int talk) {
  game.player.tapAndSettle(numbered("breadDetailView.talkButton", talk));
}

TEST(PictureBook, NamesAndOpensOnlyTheRescued) {
  OnMap game(1);
  game.player.tapAndSettle("picturebookButton");
  EXPECT_EQ(game.text(entry + "0.nameText"), "メロンパン");
  EXPECT_EQ(game.text(entry + "1.nameText"), "？？？");
  // Drops the sounds of opening the book, so that the next check hears only the refused tap.
  game.events();
  game.player.tapAndSettle(entry + "1");
  EXPECT_EQ(game.sounds(), Sounds{"Boo"});

  game.player.tapAndSettle(entry + "0");
  EXPECT_EQ(game.find("breadDetailView.detailIcon.bread").className(), "BossAfter0");
  EXPECT_EQ(game.text("breadDetailView.detailTextSection.bodyText"),
            game.main().breadDetailTextArray[0]);
  // The open entry covers the book, so its buttons must be out of a finger's reach.
  EXPECT_FALSE(game.reachable(entry + "0"));

  // Closing the entry uncovers the book and not the map. The island stays untouchable and the back
  // button stays covered until the book is closed too.
  game.tap("breadDetailView.closeButton");
  EXPECT_EQ(game.find("island").touchable, Touchable::No);
  game.wait(1s);
  EXPECT_FALSE(game.reachable("backButton"));
  game.player.tapAndSettle("picturebookView.closeButton");
  EXPECT_TRUE(game.reachable("island.stageSelectAria0"));
}

TEST(PictureBook, ADragOfOver80TurnsOnePage) {
  OnMap game(0);
  game.player.tapAndSettle("picturebookButton");
  game.events();
  // The rows run on one game, so each starts on the page the row before has left. A drag of -80 is
  // still too short, -81 turns from page 0 to 1, and -250 turns one page only. At either end a
  // drag outwards changes nothing.
  const struct {
    double drag;
    int page;
    std::string counter;
  } steps[] = {{200, 0, "１/３"},  {-80, 0, "１/３"},  {-81, 1, "２/３"},
               {-250, 2, "３/３"}, {-200, 2, "３/３"}, {250, 1, "２/３"}};
  for (const auto& [drag, page, counter] : steps) {
    SCOPED_TRACE(drag);
    game.down({320, 790});
    for (const double share : {0.5, 1.0}) {
      game.move({320 + drag * share, 720});
      game.wait(300ms);
    }
    game.up({320 + drag, 720});
    EXPECT_EQ(game.text("picturebookView.pageCount.pageCountText"), counter);
    EXPECT_EQ(game.shown("picturebookView.leftPageButton"), page > 0);
    EXPECT_EQ(game.shown("picturebookView.rightPageButton"), page < 2);
    // Six entries fill a page: 0 to 5, 6 to 11, and 12 to 14 on the last. Entries of the other
    // pages must not be reachable.
    for (int number = 0; number < Balance::totalStages; ++number) {
      EXPECT_EQ(game.reachable(numbered(entry, number)), number / 6 == page) << number;
    }
  }
  // Three of the six drags turn a page: -81, -250 and 250.
  EXPECT_EQ(game.sounds(), Sounds(3, "MovePageSound"));
}

TEST(TalkReplay, ShowsEveryLineOfEveryTalkWithItsSpeaker) {
  OnMap game(Balance::totalStages);
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    game.player.openEntry(stage);
    const Talks talks = Talks::ofStage(sharedLibrary(), stage);
    // The order of the list matches the numbers of the talk buttons: 0 is the start, 1 before the
    // boss and 2 after it.
    for (int number = 0; const Talk& talk : {talks.start, talks.bossBefore, talks.bossAfter}) {
      SCOPED_TRACE(numbered("stage ", stage) + numbered(", talk ", number));
      const bool rescued = number == 2;
      // The partner goes by the picture book name once rescued and by the boss battle name in the
      // two talks before that.
      const std::string other =
          (rescued ? game.main().picturebookArray : game.main().bossBattleNameTextArray)[stage];
      game.events();
      openTalk(game, number++);
      EXPECT_EQ(game.find(section + ".rightCharactor").className(),
                numbered(rescued ? "BossAfter" : "Boss", stage));
      for (const TalkLine& line : talk) {
        ASSERT_TRUE(game.shown(section));
        EXPECT_EQ(game.text(section + ".talkLabel"), line.text);
        EXPECT_FALSE(game.find<TextField>(section + ".talkLabel").layout().overflows);
        EXPECT_EQ(game.text(section + ".speakerName"), line.fromRight() ? other : "ミルチェ");
        EXPECT_EQ(game.find<TextField>(section + ".speakerName").bounds().left > 0,
                  line.fromRight());
        EXPECT_EQ(game.sounds(), Sounds{line.fromRight() ? "EnemyVoice" : "BreadVoice"});
        // Each tap brings the next line with its voice. The tap on the last line closes the talk,
        // which the two checks after the loop expect.
        game.tap(section);
      }
      EXPECT_FALSE(game.shown(section));
      EXPECT_EQ(game.sounds(), Sounds{"Cancel"});
    }
    game.player.tapAndSettle("breadDetailView.closeButton");
    game.player.tapAndSettle("picturebookView.closeButton");
  }
}

TEST(TalkReplay, SharesTheLineOnScreenAndBeginsAnewAfterAClose) {
  OnMap game(1, {}, {.options = {.apiHost = "api.test"}});
  const Talk talk = Talks::ofStage(sharedLibrary(), 0).start;
  game.player.openEntry(0);
  openTalk(game, 0);
  // Moves on to the second line, so that a share which always took the first would be noticed.
  game.tap(section);
  game.tap(section + ".tweetButton");
  const std::string message = "ふくらめ！ミルチェ\nメロンガメ「" + talk[1].text +
                              "」\nアプリ：http://api.test/qz-tolvane\n\n";
  EXPECT_THAT(game.events(),
              testing::Contains(testing::Field(&Event::subject,
                                               testing::EndsWith(query({{"in_msg", message}})))));
  // The share button lies inside the section that turns lines, yet tapping it must not advance the
  // talk.
  EXPECT_EQ(game.text(section + ".talkLabel"), talk[1].text);

  game.tap("breadDetailView.talkView.closeButton");
  openTalk(game, 0);
  EXPECT_EQ(game.text(section + ".talkLabel"), talk[0].text);
}

TEST(TalkReplay, TheShareButtonKeepsClearOfTheBalloonTheCloseButtonAndTheBanner) {
  for (const PhoneModel& shape : screenShapes) {
    SCOPED_TRACE(std::to_string(shape.screenWidth) + "x" + std::to_string(shape.screenHeight));
    OnMap game(1, {}, {.options = {.model = shape}});
    game.player.openEntry(0);
    openTalk(game, 0);
    // Bounds in stage coordinates can be compared although the objects have different parents.
    const Rect share = game.find(section + ".tweetButton").stageBounds();
    EXPECT_TRUE(game.reachable(section + ".tweetButton"));
    for (const std::string& path :
         {section + ".talkBackground", section + ".leftCharactor", section + ".rightCharactor",
          std::string("breadDetailView.talkView.closeButton")}) {
      EXPECT_FALSE(share.meets(game.find<DisplayObject>(path).stageBounds())) << path;
    }
    EXPECT_FALSE(share.meets(bannerArea(game.main())));
  }
}

TEST(TalkReplay, ATalkOpenedOnALeavingEntryDoesNotCoverTheNext) {
  OnMap game(2);
  game.player.openEntry(0);
  // This tap is not waited for, so the talk is opened while entry 0 is still on its way out. When
  // entry 1 then opens, no talk may lie over it.
  game.tap("breadDetailView.closeButton");
  openTalk(game, 0);
  game.player.tapAndSettle(entry + "1");
  EXPECT_FALSE(game.shown("breadDetailView.talkView"));
  EXPECT_TRUE(game.reachable("breadDetailView.closeButton"));
}

}  // namespace
}  // namespace tolvane
