/*
 * Reaps the wheat field by tap, by stroke and by button, and compares the stored flour with what
 * the plants are worth. A new game has 250 flour and 36 ripe plants, each plant pays 10, and one
 * grows back every 20 seconds. Most sums below follow from these numbers. Clock jumps and repeated
 * visits check that growth and payment neither double nor get lost.
 */
#include "Bakery.h"

namespace tolvane {
namespace {

/// The bakery on its wheat field, which a new game finds full.
struct Field : Bakery {
  explicit Field(const Prepare& prepare = {}) : Bakery(prepare) {
    player.turnTo(Page::Field);
    // Drops the sounds of turning to the field, so that tests hear only their own.
    events();
  }

  Point plant(int slot) { return every("Wheat").at(slot)->stageBounds().centre(); }
  auto plantsShown() { return std::ranges::count(every("Wheat"), true, &DisplayObject::visible); }
};

TEST(Harvest, ATapPaysOnceAndTheSlotRipensAgain) {
  Field game;
  const Point plant = game.plant(3);
  game.tap(plant);
  // The second tap finds the slot empty: 250 + 10 is paid once, and 36 - 1 plants remain.
  game.tap(plant);
  EXPECT_EQ(game.stored().flour, 260);
  EXPECT_EQ(game.stored().wheatCount, 35);

  game.wait(1300ms);
  EXPECT_EQ(game.plantsShown(), 35);
  EXPECT_EQ(game.text("harvestScene.harvestCollect.flourMater.flourLabel"), "２６０ｇ");
  EXPECT_THAT(game.sounds(), ElementsAre("GetItemSound"));

  game.wait(20s);
  game.tap(plant);
  EXPECT_EQ(game.stored().flour, 270);
}

TEST(Harvest, AStrokeReapsWhatItPassesUntilItLeavesTheTray) {
  Field game;
  game.down(game.plant(17));
  // Slots 17 down to 9 are nine plants, hence the 90 below.
  for (int slot = 16; slot >= 9; --slot) game.move(game.plant(slot));
  game.move({100, 200});
  // The finger is still down, but the stroke ended outside the tray, so plant 30 stays.
  game.move(game.plant(30));
  game.up(game.plant(30));
  game.wait(2s);

  EXPECT_EQ(game.stored().flour, 250 + 90);
  EXPECT_EQ(game.page(), Page::Field);
}

TEST(Harvest, HarvestAllPaysOnceHoweverOftenItIsTapped) {
  struct Case {
    int ripe;
    const char* sound;
    const char* gain;
  };
  // 9 and 10 lie on either side of a change of sound, and 36 is the full field.
  for (const Case& test : {Case{9, "Collect0", "＋９０ｇ"}, Case{10, "Collect1", "＋１００ｇ"},
                           Case{36, "Collect2", "＋３６０ｇ"}}) {
    Field game([&](SaveData& save) {
      save.wheatCount = test.ripe;
      // Growth counts from this time, so setting it to the launch keeps the number of ripe plants
      // exact.
      save.lastWheatGrowTime = static_cast<double>(Launch().now.count());
    });
    for (int tap = 0; tap < 3; ++tap) game.tap("harvestScene.harvestButton");
    EXPECT_THAT(game.sounds(), ElementsAre(test.sound));
    // This plant was already taken by the button and must not pay again: nine plants end at 340,
    // not 350.
    game.tap(game.plant(test.ripe - 1));

    game.wait(2200ms);
    EXPECT_TRUE(game.shown("harvestScene.wheatAlert.wheatAlertText"));
    EXPECT_EQ(game.text("harvestScene.wheatAlert.wheatAlertText"), test.gain);
    game.wait(2s);
    EXPECT_EQ(game.stored().flour, 250 + 10 * test.ripe);
    EXPECT_EQ(game.plantsShown(), 0);
    EXPECT_FALSE(game.shown("harvestScene.wheatAlert"));

    game.events();
    game.tap("harvestScene.harvestButton");
    EXPECT_THAT(game.sounds(), IsEmpty());
  }
}

TEST(Harvest, LeavingDuringHarvestAllNeitherLosesNorDoublesIt) {
  Field game;
  const std::weak_ptr<DisplayObject> firstVisit = share(game.scene());
  game.tap("harvestScene.harvestButton");
  game.goTo(SceneId::Increase);
  game.wait(1s);
  // The first visit's harvest was cut short, yet the field is already empty and paid for, so this
  // adds nothing to 610.
  game.player.harvest();

  EXPECT_EQ(game.stored().flour, 250 + 360);
  EXPECT_EQ(game.stored().wheatCount, 0);
  // Nothing left pending from the harvest may keep the old scene alive.
  EXPECT_TRUE(firstVisit.expired());
}

TEST(Harvest, GrowsWhileAwayAndSurvivesAWildClock) {
  Field game;
  game.player.harvest();
  game.comeBack(60s);
  // 60 seconds at 20 a plant.
  EXPECT_EQ(game.plantsShown(), 3);

  // A clock set back takes no plants away, and one set far ahead stops at the 36 slots.
  game.jump(-std::chrono::years(30));
  game.wait(1s);
  EXPECT_EQ(game.plantsShown(), 3);
  game.jump(std::chrono::years(3000));
  game.wait(1s);
  EXPECT_EQ(game.plantsShown(), 36);
  EXPECT_EQ(game.stored().wheatCount, 36);
}

}  // namespace
}  // namespace tolvane
