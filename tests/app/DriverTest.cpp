/*
 * Steers a game through text commands and compares the JSON replies with the state of the harness.
 * The fixture puts a container named desk above the game's own display, so that paths such as
 * /desk.button lead to boxes the tests control. No time passes unless a command or a wait asks for
 * it, which is why exact frame counts and moments can be expected. The tests of `drive` run whole
 * scripts instead of single lines.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Harness.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

using nlohmann::json;

class DriverTest : public testing::Test {
 protected:
  explicit DriverTest(Launch launch = {}) : harness(std::move(launch)) { desk.name = "desk"; }

  json ask(std::string_view line) { return json::parse(answer(harness, line)); }
  Box& box(const std::string& name, Rect area) {
    Box& made = desk.addChild(std::make_shared<Box>(harness.stage(), area, Color{255, 0, 0}));
    made.name = name;
    return made;
  }

  // Declared before `desk`, whose initializer already needs the stage.
  Harness harness;
  /// Above whatever the game shows.
  Container& desk = harness.main().addChild(harness.stage().makeContainer());
};

TEST_F(DriverTest, TimePassesOnlyWhenToldAndTicksOnlyInTheForeground) {
  const std::int64_t launch = ask("state")["now"];
  // Each wait is shorter than a frame of about 42 ms, so 24 frames in this second show that the
  // remainders add up.
  for (int i = 0; i < 100; ++i) ask("wait 10");
  EXPECT_EQ(ask("state")["frames"], 24);

  ask("jump -60.5");
  ask("deactivate");
  const json later = ask("wait 2000");
  EXPECT_EQ(later["frames"], 24);
  // The jump is in seconds and moves only the date, by 60,500 ms. The 3000 are the first second
  // and the two in the background, where the date goes on but frames do not.
  EXPECT_EQ(later["now"], launch + 3000 - 60'500);
  ask("activate");
  // Half a second at 24 frames a second adds 12 to the 24.
  EXPECT_EQ(ask("wait 500")["frames"], 36);
}

TEST_F(DriverTest, WaitingUntilStopsAtTheVeryMoment) {
  bool done = false;
  desk.after(1234ms, [&] { done = true; });
  // Gives up after 1000 ms, so the next call has only 234 ms left to wait. That moment lies
  // between two frames, so stopping at frames alone would overshoot it.
  EXPECT_FALSE(harness.waitUntil([&] { return done; }, 1s));
  EXPECT_TRUE(harness.waitUntil([&] { return done; }));
  EXPECT_EQ(harness.clock().running(), 1234ms);
}

TEST_F(DriverTest, TapsAnObjectWhereverATouchStillReachesIt) {
  int taps = 0;
  Box& button = box("button", {100, 100, 200, 100});
  const Subscription listener = button.onTap([&] { ++taps; });
  EXPECT_EQ(ask("find /desk.button")["object"],
            json::parse(R"({"path": "/desk.button", "class": "Box",
      "x": 0, "y": 0, "alpha": 1, "bounds": [100, 100, 200, 100], "shown": true, "point": [200, 150]})"));

  // Covers the button's middle at 200, 150, but leaves a strip from x 280 to 300 where a tap still
  // lands.
  Box& cover = box("cover", {0, 0, 280, 400});
  EXPECT_EQ(ask("tap /desk.button")["ok"], true);
  EXPECT_EQ(taps, 1);
  EXPECT_THAT(harness.targets(), testing::Contains(&button));

  // The cover now reaches from 30 to 310, past both sides of the button.
  cover.x = 30;
  EXPECT_EQ(ask("tap /desk.button")["ok"], false);
  EXPECT_THAT(harness.targets(), testing::Not(testing::Contains(&button)));

  // The left edge moves from 100 to 640, out of sight, so there is no point to tap.
  button.x = 540;
  const json parked = ask("find /desk.button")["object"];
  EXPECT_EQ(parked["shown"], false);
  EXPECT_EQ(parked["point"], nullptr);
}

TEST_F(DriverTest, EveryPathThatItGivesLeadsBack) {
  // Two children share a name, so the name alone cannot tell them apart in a path.
  box("twin", {});
  box("twin", {});
  desk.addChild(harness.stage().make("TutorialView_378"));
  for (DisplayObject* object : descendants(desk)) {
    EXPECT_EQ(harness.lookUp(harness.pathOf(*object)), object) << harness.pathOf(*object);
  }
}

TEST_F(DriverTest, ReportsEachEventOnceAndInOrder) {
  // Takes away whatever the launch has reported, so that only the two events below are left.
  ask("events");
  const Device& device = harness.stage().device();
  device.audio.play("ButtonSound", 0ms, 1.5, {});
  device.system.openInBrowser("https://a.test/");
  EXPECT_EQ(
      ask("events")["events"],
      json::parse(R"([{"sound": "ButtonSound", "volume": 1.5}, {"browser": "https://a.test/"}])"));
  EXPECT_EQ(ask("events")["events"], json::array());
}

TEST_F(DriverTest, AMalformedCommandAnswersAnErrorAndDoesNothing) {
  // The bytes that are not UTF-8 must not come back raw in the reply, or `ask` could not parse it.
  for (const char* line : {"",
                           "dance",
                           "wait",
                           "wait -1",
                           "wait nan",
                           "wait 1e300",
                           "wait 5x",
                           "wait 50 50",
                           "jump inf",
                           "tap",
                           "tap 1",
                           "down 1 y",
                           "tap /nothing",
                           "find desk..",
                           "find /#99",
                           "find /desk.#",
                           "find \xff\xfe",
                           "every",
                           "deactivate now",
                           "shot /no/such/folder.png"}) {
    const json reply = ask(line);
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_TRUE(reply["error"].is_string()) << line;
  }
  // No wait may have run even in part, and "deactivate now" must not have sent the game to the
  // background.
  EXPECT_EQ(harness.clock().running(), 0s);
  EXPECT_TRUE(harness.stage().inForeground());
}

TEST(Driver, QuitsOnceWhenToldOrWhenTheInputEnds) {
  // The first script must stop at quit and leave the last line unanswered; the others simply end,
  // one of them without a line break.
  for (const char* script : {"state\r\nquit\nstate\n", "state\n", "state"}) {
    Harness harness;
    int notices = 0;
    const Subscription listener = harness.stage().exiting.listen([&] { ++notices; });
    std::istringstream input(script);
    std::ostringstream output;
    drive(harness, input, output);
    EXPECT_EQ(notices, 1) << script;
    // Exactly two replies: one to the first state, and one to quit or to the end of the input.
    EXPECT_THAT(output.str(), testing::MatchesRegex("(\\{\"ok\":true[^\n]*\n){2}")) << script;
  }
}

class TallScreen : public DriverTest {
 protected:
  TallScreen() : DriverTest({.options = {.model = {.screenWidth = 320, .screenHeight = 700}}}) {}
};

TEST_F(TallScreen, AShotIsBlackBeyondWhatAPhoneShows) {
  // Far larger than the screen, so any black in the shot comes from the bands and not from a gap
  // in the box.
  box("", {-2000, -2000, 5000, 5000});
  // The space in the name checks that the command takes the rest of its line as the path.
  const auto file = harness.dataFolder() / "a shot.png";
  ASSERT_EQ(ask("shot " + file.string())["ok"], true);

  const Bitmap shot = Bitmap::load(file);
  ASSERT_EQ(shot.width(), 320);
  ASSERT_EQ(shot.height(), 700);
  // The shown part is 580 rows, from 60 to 639, with 60 black rows above it and 60 below.
  for (const auto& [y, red] : {std::pair{59, 0}, {60, 255}, {639, 255}, {640, 0}}) {
    EXPECT_EQ(shot.at(0, y).red, red) << y;
  }
}

}  // namespace
}  // namespace tolvane
