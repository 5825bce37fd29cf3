/*
 * Bakes basic breads in the oven and watches the heap of figures, their chatter and the flour
 * gauges. A tap turns 10 flour into one bread as long as the stock is below 999. The figures on
 * screen are limited separately from the stock, so the tests count both.
 */
#include "Bakery.h"

namespace tolvane {
namespace {

TEST(Oven, BakesOneBreadATapUntilTheFlourOrTheRoomRunsOut) {
  struct Case {
    int flour, breads, baked;
    const char* flourLabel;
    const char* countLabel;
  };
  // 30 flour pays for three breads, 19 for one with 9 left over, and at 998 there is room for just
  // one more.
  for (const Case& test : {Case{30, 0, 3, "０ｇ", "３ 個"}, Case{19, 0, 1, "９ｇ", "１ 個"},
                           Case{9999, 998, 1, "９９８９ｇ", "９９９ 個"}}) {
    Bakery game([&](SaveData& save) {
      save.flour = test.flour;
      save.stockBreads[0] = test.breads;
    });
    for (int tap = 0; tap < 5; ++tap) game.tap("production");

    std::vector<std::string> sounds(test.baked, "Puyon");
    // Pads the sounds to the five taps: three successes are followed by two refusals.
    sounds.resize(5, "CantBakeBreadSound");
    EXPECT_EQ(game.sounds(), sounds);
    EXPECT_EQ(game.stored().flour, test.flour - 10 * test.baked);
    EXPECT_EQ(game.stored().stockBreads[0], test.breads + test.baked);
    EXPECT_EQ(game.text("flourMater.flourLabel"), test.flourLabel);
    EXPECT_EQ(game.text("normalBreadCountLabel.normalBreadCountText"), test.countLabel);
  }
}

TEST(Oven, TheHeapStaysWithinItsSizeAndItsArea) {
  // The heap does not follow the stock: 75 owned and 70 baked still leave 75 figures, and 150
  // owned show 100.
  for (const auto& [owned, figures] : {std::pair{0, 61u}, {75, 75u}, {150, 100u}}) {
    Bakery game([owned = owned](SaveData& save) {
      save.flour = 9999;
      save.stockBreads[0] = owned;
    });
    // So fast that the oldest figures are taken away in mid-air.
    const Point oven = game.pointOf("production").value();
    for (int tap = 0; tap < 70; ++tap) game.tap(oven);
    game.wait(1100ms);

    EXPECT_EQ(game.save().stockBreads[0], owned + 70);
    EXPECT_EQ(game.every("Bread").size(), figures);
    for (const DisplayObject* figure : game.every("Bread")) {
      // Only the centre must lie in the tray, so a figure may overlap the edge.
      EXPECT_TRUE(game.find("breadTray0").stageBounds().contains(figure->stageBounds().centre()));
    }
  }
}

TEST(Oven, AFullHeapChattersEverySecondExceptUnderTheSettings) {
  Bakery game([](SaveData& save) { save.stockBreads[0] = 100; });
  game.wait(5s);
  // Bubbles go away again, so five seconds leave one or two and not five.
  EXPECT_THAT(game.every("Fukidashi").size(), testing::AnyOf(1u, 2u));
  game.tap("settingButton");
  game.wait(2s);
  EXPECT_THAT(game.every("Fukidashi"), IsEmpty());
}

TEST(Oven, BothGaugesShowAnyFlourAsAtLeastASliver) {
  for (const auto& [flour, share] : {std::pair{0, 0.0}, {1, 0.07}, {5000, 0.5}, {9999, 1.0}}) {
    Bakery game([flour = flour](SaveData& save) { save.flour = flour; });
    for (const std::string gauge : {"flourMater", "harvestScene.harvestCollect.flourMater"}) {
      const Clip& mask = game.find(gauge + ".mator.mask");
      // The mask slides left as the flour runs out: x = 0 shows all, and x = -0.93 of its width
      // shows 0.07. One flour would be a share of only 0.0001, so 0.07 is a floor.
      EXPECT_NEAR(1 + mask.x / mask.width(), share, 0.001) << flour;
    }
  }
}

}  // namespace
}  // namespace tolvane
