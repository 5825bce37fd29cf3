/*
 * Checks what a launch leaves behind: the stored save, the first scene, the visible area, the
 * browser links, push registration and the driver's commands. A test either looks at the fixture's
 * own game, restarts it by a kill to see what had reached storage, or starts further games with
 * another phone or a data folder on disk.
 */
#include <nlohmann/json.hpp>

#include "ShellTest.h"
#include "drive/Driver.h"
#include "runtime/device/System.h"
#include "scratch/TemporaryFolder.h"

namespace tolvane {
namespace {

using namespace testing;
using StartUp = ShellTest;

TEST_F(StartUp, AFirstLaunchWritesTheDefaultsInThreeFlushesAndPlaysTheOpening) {
  const Object& keys = main().so.object();
  EXPECT_EQ(keys.size(), 36 + 1 + 2);
  EXPECT_EQ(keys.at("savelastIterator"), 3);
  EXPECT_EQ(keys.at("interTimeNum"), 0.0);
  EXPECT_FALSE(keys.contains("install"));
  EXPECT_EQ(game.stored().flour, 250);
  EXPECT_EQ(game.stored().bossHP[14], 115'800);
  EXPECT_EQ(Main::getInstance(), &main());

  // The 8 frames to the build and the 5 from there to the start make up the 13 that a later launch
  // counts in one go.
  EXPECT_EQ(framesUntilSwap(), 8);
  EXPECT_EQ(framesUntilStart(), 5);
  EXPECT_THAT(happened(), ElementsAre("build", "start openingScene"));
}

TEST_F(StartUp, ALaterLaunchKeepsTheProgressAndOpensTheTitle) {
  game.save().op = true;
  // A bare change to the save is lost in a kill, so `op` outlives the restart only because this
  // call writes after it was set. The flour goes from 250 to 255, and the flush count from 3 to 5.
  main().increaseFlour(5);
  game.restart(Harness::Ending::Killed);
  EXPECT_EQ(game.save().flour, 255);
  EXPECT_EQ(main().so.object().at("savelastIterator"), 5);
  EXPECT_EQ(Main::getInstance(), &main());
  EXPECT_EQ(framesUntilStart(), 13);
  EXPECT_EQ(game.sceneName(), "titleScene");
}

TEST_F(StartUp, ASaveThatLacksKeysGetsNoDefaults) {
  const Object sparse{{"ini", 1}, {"savelastIterator", 9}, {"money", 70}, {"interTimeNum", "x"}};
  writeObjectFile(game.stage().device().files, "tolvane_prim", sparse, Durability::Cached);
  // A kill, because an orderly exit would save the running game over the file just written.
  game.restart(Harness::Ending::Killed);
  EXPECT_EQ(game.save().money, 70);
  EXPECT_FALSE(main().so.object().contains("flour"));
  EXPECT_EQ(main().so.object().at("interTimeNum"), 0.0);
}

// The screen is scaled to 640 wide and at least 960 high. 1080 by 1920 gives 640 * 1920 / 1080,
// cut to 1137, and half of what exceeds 960 is the shift of 89. 1536 by 2048 is too squat for
// that, so its height is 960 and its width grows to 720. 1125 by 2436 would give 1385 and is held
// at 1160, the height from which the bars appear.
TEST_F(StartUp, TheVisibleAreaFollowsTheScreenAndAVeryTallOneGetsBars) {
  const struct {
    int screenWidth, screenHeight, width, height, shift;
    bool bars;
  } cases[] = {{1280, 1920, 640, 960, 0, false},   {1536, 2048, 720, 960, 0, false},
               {1080, 1920, 640, 1137, 89, false}, {640, 1159, 640, 1159, 100, false},
               {640, 1160, 640, 1160, 100, true},  {1125, 2436, 640, 1160, 100, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.screenHeight);
    TestGame other(SceneId::Increase, {},
                   launch({.screenWidth = row.screenWidth, .screenHeight = row.screenHeight}));
    EXPECT_EQ(other.main().displayWidth, row.width);
    EXPECT_EQ(other.main().displaynHeight, row.height);
    EXPECT_EQ(other.main().tallScreenShift(), row.shift);
    EXPECT_EQ(other.main().children().back()->className() == "BlackObi", row.bars);
  }

  DeviceInfo desktop = game.phone().system().info();
  desktop.operatingSystem = "Windows 10";
  EXPECT_EQ(VisibleArea::of(desktop).displaynHeight, 960);
}

TEST_F(StartUp, TheLinksOpenInTheBrowser) {
  // Empties the record of the launch, since the list below must match completely.
  game.events();
  main()._review();
  main()._tw("a &\nパ");
  const std::string api = "http://api.invalid/api_v1/";
  EXPECT_THAT(
      game.events(),
      ElementsAre(Event{Event::Kind::Browser, api + "review.php?app_id=83"},
                  Event{Event::Kind::Browser,
                        api + "tw_ver2.php?app_id=83&tw_ins=1&in_msg=a%20%26%0A%E3%83%91"}));
}

TEST_F(StartUp, OnlyIosRegistersForPushButBothRememberTheQuestion) {
  for (const Platform platform : {Platform::Android, Platform::Ios}) {
    TestGame other(launch({.platform = platform}));
    other.main().initLocalPush();
    other.wait(2s);
    // The comparison serves as a count: exactly one such request on iOS, none on Android.
    EXPECT_THAT(other.events(), Contains(Field(&Event::subject, HasSubstr("/APN/regist.php")))
                                    .Times(platform == Platform::Ios));
    EXPECT_TRUE(other.stored().pushFlg && other.stored().pushNg);
  }
}

TEST_F(StartUp, TheDriverReadsAndSetsTheSaveOnDisk) {
  const TemporaryFolder folder;
  Launch onDisk = launch();
  onDisk.options.dataFolder = folder.path();
  const auto ask = [](Harness& harness, std::string_view line) {
    return nlohmann::json::parse(answer(harness, line));
  };
  {
    Harness first(onDisk);
    EXPECT_EQ(ask(first, "state")["scene"], nullptr);
    EXPECT_EQ(ask(first, "state")["switching"], true);
    EXPECT_EQ(ask(first, "set myBreads [1, 42, 2]")["ok"], true);
    // The unknown 42 is left out of the live list, yet the second harness still finds it in the
    // stored one.
    EXPECT_THAT(first.main().so.data.myBreads, ElementsAre(1, 2));
    EXPECT_EQ(ask(first, "set flour {}")["ok"], false);
    EXPECT_EQ(ask(first, "set flour")["ok"], false);
  }
  Harness second(onDisk);
  EXPECT_EQ(ask(second, "save")["data"]["myBreads"].dump(), "[1,42,2]");
  ask(second, "deactivate");
  EXPECT_EQ(ask(second, "state")["suspended"], true);
  // 900 seconds away is just enough for the game to start over, which leads to the title.
  ask(second, "jump 900");
  ask(second, "activate");
  EXPECT_EQ(ask(second, "wait 1000")["scene"], "TellingScene");
  EXPECT_EQ(second.main().targetScene()->name, "titleScene");
}

}  // namespace
}  // namespace tolvane
