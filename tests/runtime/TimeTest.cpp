/*
 * Drives tweens and timers with the manual clock and compares values at chosen moments. Each test
 * starts with a panel inside a scene that is on the stage, and collects callbacks in the log to
 * check their order. The waits add up, so an expected value depends on all the waits before it.
 */
#include "StageTest.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

class Time : public StageTest {
 protected:
  // Order matters: panel is looked up in the scene that this initializer puts on the stage.
  Clip& scene = show(R"(<symbol name="Scene"><group name="panel"/></symbol>)");
  Clip& panel = scene.child("panel");
};

TEST_F(Time, EachStepTakesItsStartValueWhenItStarts) {
  // Declared before it is assigned so that the callback can ask the tween about itself; by then it
  // must count as ended.
  Tween hop;
  hop = panel.animate(sequence(to(panel).byY(-60).in(300ms).ease(cubicOut), delay(100ms),
                               parallel(to(panel).byY(60).in(200ms), to(panel).alpha(0).in(400ms)))
                          .then([&] { log.emplace_back(hop.isPlaying() ? "playing" : "ended"); }));
  wait(150ms);
  // Halfway through 300 ms cubicOut gives 1 - 0.5³ = 0.875, and 0.875 * -60 = -52.5.
  EXPECT_DOUBLE_EQ(panel.y, -52.5);
  wait(200ms);
  // At 350 ms the delay is running. The next step begins at 400 ms and must start from this new
  // value, reaching 1060 at 600 ms, when alpha is half done.
  panel.y = 1000;
  wait(250ms);
  EXPECT_EQ(panel.y, 1060);
  EXPECT_DOUBLE_EQ(panel.alpha, 0.5);
  wait(200ms);
  EXPECT_THAT(log, ElementsAre("ended"));
}

TEST_F(Time, AReversedTweenRetracesItsCurveWithoutItsCalls) {
  panel.y = 2000;
  const Tween open = panel.animate(to(panel).y(480).in(500ms).ease(backOut).then(note("open")));
  wait(400ms);
  const double overshot = panel.y;
  // The panel moves up from 2000 to 480, so overshooting means a value below 480.
  EXPECT_LT(overshot, 480);
  wait(100ms);

  panel.animate(open.reversed());
  wait(100ms);
  // 100 ms into the way back is the same point of the curve as 400 of 500 ms on the way out.
  // Easing afresh from 480 would give another value.
  EXPECT_NEAR(panel.y, overshot, 1e-9);
  wait(400ms);
  EXPECT_EQ(panel.y, 2000);
  EXPECT_THAT(log, ElementsAre("open"));
}

TEST_F(Time, APausedTweenGoesOnWhereItWasAndAStoppedOneNeverCalls) {
  Tween paused = panel.animate(to(panel).x(100).in(1s).then(note("paused")));
  Tween stopped = panel.animate(to(panel).y(100).in(1s).then(note("stopped")));
  wait(250ms);
  paused.pause();
  stopped.stop();
  wait(10s);
  paused.resume();
  stopped.resume();
  // 250 ms ran before the pause, so 749 more leave the tween 1 ms short of its second. The stopped
  // one stays at y = 25 and ignores resume.
  wait(749ms);
  EXPECT_TRUE(log.empty());
  wait(1ms);
  EXPECT_EQ(panel.position(), (Point{100, 25}));
  EXPECT_THAT(log, ElementsAre("paused"));
}

TEST_F(Time, EveryEaseStartsAtZeroEndsAtOneAndHasNoJump) {
  for (const Ease ease : {linear, sineIn, sineOut, sineInOut, cubicIn, cubicOut, cubicInOut, backIn,
                          backOut, bounceOut, elasticOut}) {
    EXPECT_NEAR(ease(0), 0, 1e-9);
    EXPECT_NEAR(ease(1), 1, 1e-9);
    for (int step = 0; step < 1000; ++step) {
      // A step of a thousandth may change the value by 0.02 at most, which leaves room for steep
      // curves but catches a break between two pieces of one.
      ASSERT_NEAR(ease(step / 1000.0), ease((step + 1) / 1000.0), 0.02);
    }
  }
}

TEST_F(Time, TimersDueTogetherFireInOrderAndADelayOfZeroWaitsATurn) {
  Timer ticker(stage->timers(), 60ms, Timer::Repeat::Forever, note("tick"));
  ticker.start();
  panel.after(100ms, [&] {
    log.emplace_back("first");
    panel.after(0ms, note("next turn"));
  });
  panel.after(100ms, note("second"));
  wait(99ms);
  // Advanced by hand for exactly one turn: wait would go on turning while something is due and so
  // run the zero delay too.
  clock.advance(1ms);
  stage->turn();
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("tick", "first", "second"));
  // Reaches 120 ms: the zero delay has been due since 100 ms and so comes before the second tick.
  wait(20ms);
  ticker.stop();
  wait(1s);
  EXPECT_THAT(log, ElementsAre("next turn", "tick"));
}

TEST_F(Time, ALeftSceneLivesUntilItsLastDelayHasRunWhateverLoopsOrIsPausedInIt) {
  const std::weak_ptr<Clip> left = share(scene);
  panel.animateForever(sequence(to(panel).alpha(0).in(300ms), to(panel).alpha(1).in(300ms)));
  Tween paused = panel.animate(delay(1s).then(note("never")));
  paused.pause();
  panel.removeFromParent();
  // The second delay is created when the first ends and reads the scene, which must therefore live
  // for two seconds after leaving the stage.
  panel.animate(
      delay(1s).then([&] { panel.after(1s, [&] { log.push_back(scene.className()); }); }));
  scene.removeFromParent();

  wait(1950ms);
  // The loop takes 600 ms, and 1950 = 3 * 600 + 150 is halfway through a fade out, so the removed
  // panel is still animated.
  EXPECT_DOUBLE_EQ(panel.alpha, 0.5);
  wait(50ms);
  // The scene is destroyed by now, though a loop and a paused tween were left in it. From here on
  // nothing may touch the scene reference.
  EXPECT_TRUE(left.expired());
  paused.resume();
  wait(5s);
  EXPECT_THAT(log, ElementsAre("Scene"));
  EXPECT_FALSE(stage->tweens().anyRunning());
}

}  // namespace
}  // namespace tolvane
