/*
 * Tests the picker in which the player chooses a party from the stock before a battle. Most tests
 * set up a stock, open the first stage's board and the picker over it, then press the plus and
 * minus buttons and compare counts, shading and sounds. A refused press is recognised by the sound
 * Boo. Departing is what writes the party to the save and brings it onto the field.
 */
#include "MapFixture.h"
#include "battle/Bread.h"
#include "runtime/display/TextField.h"
#include "support/BakeryPlayer.h"
#include "support/StoryReader.h"

namespace tolvane {
namespace {

/// The picker is up over the first stage's board, with the kinds of `stock` unlocked.
struct InPicker : OnMap {
  explicit InPicker(std::initializer_list<std::pair<int, int>> stock, const Prepare& prepare = {})
      : OnMap(0, [&](SaveData& save) {
          for (const auto& [kind, count] : stock) {
            save.releaseBreads[kind] = true;
            save.stockBreads[kind] = count;
          }
          // Runs after the stock is filled in, so that a test can override it, as the damaged
          // saves below do.
          if (prepare) prepare(save);
        }) {
    player.openStage(0);
    player.openPicker();
    events();
  }

  // A shaded button is tinted darker; a red part below 1 is enough to tell.
  bool shaded(const std::string& button) { return find("stockScene." + button).tint.red < 1; }
  bool countIsBlue(int kind) {
    return find<TextField>(numbered("stockScene.breadIcon", kind) + ".countText").tint.red < 1;
  }
};

void firstTime(SaveData& save) {
  save.tutorialStock = false;
}

std::vector<int> kindsOnTheField(Harness& game) {
  std::vector<int> kinds;
  for (const Bread* bread : game.every<Bread>()) kinds.push_back(bread->number);
  return kinds;
}

TEST(PartyPicker, SendsExactlyThePickedPartyIntoBattle) {
  InPicker game({{1, 30}, {2, 2}, {9, 5}});
  game.player.pick({{1, 3}, {2, 2}});
  game.player.depart();
  EXPECT_EQ(game.sceneName(), "firstFieldScene");
  // The kind picked last stands first in the stored party.
  EXPECT_THAT(game.stored().myBreads, testing::ElementsAre(2, 2, 1, 1, 1));
  // Departing does not take the party out of the stock.
  EXPECT_EQ(game.stored().stockBreads[1], 30);
  EXPECT_THAT(kindsOnTheField(game), testing::UnorderedElementsAre(2, 2, 1, 1, 1));
}

TEST(PartyPicker, OffersTheUnlockedKindsAndTheSavedPartyWithinTheStock) {
  // Kind 0 has stock and is unlocked but must not be offered, while kind 1 is offered with nothing
  // in stock. The saved party of 30 is cut to the 20 that exist.
  InPicker game({{0, 50}, {1, 0}, {2, 20}}, [](SaveData& save) { save.myBreads.assign(30, 2); });
  for (int kind = 0; kind < Balance::totalBreadKinds; ++kind) {
    for (const std::string part : {"breadIcon", "leftButton", "rightButton"}) {
      EXPECT_EQ(game.shown(numbered("stockScene." + part, kind)), kind == 1 || kind == 2);
    }
  }
  EXPECT_EQ(game.player.picked(2), 20);
  EXPECT_EQ(game.text("stockScene.breadIcon2.maxText"), "２０");
  EXPECT_TRUE(game.countIsBlue(2));
  EXPECT_FALSE(game.countIsBlue(1));
  // Three reasons to refuse: the whole stock is picked, there is no stock, and there is nothing to
  // take away.
  for (const std::string refusing : {"rightButton2", "rightButton1", "leftButton1"}) {
    EXPECT_TRUE(game.shaded(refusing));
    game.tap("stockScene." + refusing);
    EXPECT_EQ(game.sounds(), Sounds{"Boo"});
  }
}

TEST(PartyPicker, AHoldRepeatsFasterAndFasterUpToTheStock) {
  InPicker game({{1, 50}});
  const Point plus = *game.pointOf("stockScene.rightButton1");
  const auto pressed = game.stage().frames();
  game.down(plus);
  // The press itself adds one and nothing follows until tick 14. Then comes one per tick, 2 + 11 =
  // 13 at tick 25, and from tick 26 two at once. Even at that pace tick 60 would reach 83, so 50
  // shows the stop at the stock.
  for (const auto& [tick, count] :
       {std::pair{0, 1}, {13, 1}, {14, 2}, {25, 13}, {26, 15}, {60, 50}}) {
    // Stops the test if the exact frame is missed, since a count read at another tick would mean
    // nothing.
    ASSERT_TRUE(game.waitUntil([&, due = pressed + tick] { return game.stage().frames() == due; }));
    EXPECT_EQ(game.player.picked(1), count) << "at tick " << tick;
  }
  // The button is not shaded while held, even with the stock used up, but on release. The whole
  // hold makes one sound.
  EXPECT_FALSE(game.shaded("rightButton1"));
  game.up(plus);
  EXPECT_TRUE(game.shaded("rightButton1"));
  EXPECT_EQ(game.sounds(), Sounds{"ButtonSound"});
}

TEST(PartyPicker, AHoldEndsWhenTheFingerSlidesOffOrTheGameIsLeft) {
  InPicker game({{1, 50}});
  const Point plus = *game.pointOf("stockScene.rightButton1");
  game.down(plus);
  // Far enough down to leave the button. Two seconds would be ample for repeats, so a count of 1
  // shows that the hold has ended.
  game.move(plus + Point{0, 300});
  game.wait(2s);
  EXPECT_EQ(game.player.picked(1), 1);

  game.down(plus);
  game.deactivate();
  game.activate();
  game.wait(2s);
  // The second press adds its one; coming back to the game does not resume the repeats.
  EXPECT_EQ(game.player.picked(1), 2);
}

TEST(PartyPicker, HoldsAHundredAtMost) {
  InPicker game({{1, 999}, {2, 999}});
  game.player.pick({{1, 100}});
  game.waitFrames(1);
  EXPECT_EQ(game.text("stockScene.totalLabel.totalText"), "１００");
  // Blue marks the limit of the party as well as that of the stock, of which 899 are left here.
  // For the same reason kind 2 cannot be added until one of kind 1 is taken off.
  EXPECT_TRUE(game.countIsBlue(1));
  EXPECT_TRUE(game.shaded("rightButton2"));
  game.events();
  game.tap("stockScene.rightButton2");
  EXPECT_EQ(game.sounds(), Sounds{"Boo"});
  game.tap("stockScene.leftButton1");
  EXPECT_FALSE(game.shaded("rightButton2"));
}

TEST(PartyPicker, RefusesAnEmptyPartyAndKeepsUnsavedPicksForTheVisit) {
  InPicker game({{1, 9}});
  game.tap("stockScene.startButton");
  EXPECT_EQ(game.sounds(), Sounds{"Boo"});

  game.player.pick({{1, 4}});
  game.player.tapAndSettle("stockScene.closeButton");
  game.player.openPicker();
  EXPECT_EQ(game.player.picked(1), 4);
  // The picks survive closing the picker but are not saved before departure.
  EXPECT_THAT(game.save().myBreads, testing::IsEmpty());
}

TEST(PartyPicker, TheTutorialLeadsThroughAFullRowToTheStart) {
  InPicker game({{1, 25}, {2, 5}}, firstTime);
  // The hint must quote the caption as the button shows it, so rewording one without the other
  // fails here.
  EXPECT_THAT(game.text("stockScene.tutorialView.tutorialText"),
              testing::HasSubstr(game.text("stockScene.startButton.caption.text")));
  // One short of a row: the tutorial still covers all but the way to the 25th, which then frees
  // the start button.
  game.player.pick({{1, 24}});
  for (const std::string covered : {"startButton", "closeButton", "rightButton2"}) {
    EXPECT_FALSE(game.reachable("stockScene." + covered)) << covered;
  }
  game.player.pick({{1, 25}});
  game.player.depart();
  EXPECT_TRUE(game.save().tutorialStock);
}

TEST(PartyPicker, ANewPlayerGetsFromTheLaunchIntoTheFirstStageByTouchAlone) {
  // No save is prepared, so story, bakery and map must themselves leave the player with enough to
  // fill a row of 25 of kind 1.
  TestGame game{Launch{}};
  StoryReader(game).beginNewGame();
  BakeryPlayer(game).followTutorial();
  game.awaitCurtain();
  MapPlayer(game).enterStage(0);
  EXPECT_EQ(game.sceneName(), "firstFieldScene");
  const std::vector<int> jamBreads(25, 1);
  EXPECT_EQ(kindsOnTheField(game), jamBreads);
  EXPECT_EQ(game.stored().myBreads, jamBreads);
}

TEST(PartyPicker, ShowsNoTutorialThatCouldNotBeLeft) {
  // None of the taught kind to pick; or some, but the kind locked (a damaged save) and its row
  // hidden.
  const std::vector<std::pair<const char*, TestGame::Prepare>> saves{
      {"none owned", [](SaveData& save) { save.stockBreads[1] = 0; }},
      {"locked", [](SaveData& save) { save.releaseBreads[1] = false; }},
  };
  for (const auto& [name, damage] : saves) {
    SCOPED_TRACE(name);
    // The init-capture gives the structured binding a name that a lambda can hold on every
    // compiler. The damage comes last, or it would be lost.
    InPicker game({{1, 25}, {2, 5}}, [&damage = damage](SaveData& save) {
      firstTime(save);
      damage(save);
    });
    // Adding one of kind 2 proves that the picker is usable and nothing covers it.
    game.tap("stockScene.rightButton2");
    EXPECT_FALSE(game.shown("stockScene.tutorialView"));
    EXPECT_FALSE(game.shown("stockScene.induction"));
    EXPECT_TRUE(game.reachable("stockScene.closeButton"));
    EXPECT_EQ(game.player.picked(2), 1);
  }
}

}  // namespace
}  // namespace tolvane
