/*
 * Tests how clips step through their frames and how handlers, timers and tweens run beside them.
 * Each test shows a small symbol, lets time pass and then reads frames, properties or the log that
 * the callbacks write. A clip begins at frame 1 and starts over after its last, and the stage
 * makes 24 frames a second.
 */
#include "StageTest.h"
#include "runtime/time/FrameHandler.h"

namespace tolvane {
namespace {

using Clips = StageTest;
using testing::ElementsAre;

TEST_F(Clips, LoopUntilStoppedAndAnimateOnlyTheKeyedProperties) {
  Clip& scene = show(R"(<symbol name="Scene" length="5"><picture name="p" src="dot">
      <key frame="1" x="0"/><key frame="5" x="40"/></picture></symbol>)");
  auto& picture = scene.child<Picture>("p");
  picture.moveTo(999, 7);
  wait(Frames(2));
  // Two frames on is frame 3, halfway between the keys, so x is 20. No key sets y, which keeps its
  // 7.
  EXPECT_EQ(picture.position(), (Point{20, 7}));
  wait(Frames(3));
  // Five frames in all bring a clip of length 5 back to frame 1.
  EXPECT_EQ(scene.currentFrame(), 1);
  scene.stop();
  wait(1s);
  EXPECT_EQ(scene.currentFrame(), 1);
}

TEST_F(Clips, OneWhoseFirstFrameStopsAndHidesItCanBePlayedFromThere) {
  Clip& alert = show(R"(<symbol name="Scene"><group name="alert" length="3">
      <script frame="1" do="stop hide"/></group></symbol>)")
                    .child("alert");
  alert.onFrame(3, note("three"));
  EXPECT_FALSE(alert.visible || alert.isPlaying());

  alert.visible = true;
  // Going to frame 1 by hand does not run its script, so the clip gets away. The script runs when
  // the clip comes round again, which stops and hides it.
  alert.gotoAndPlay(1);
  wait(Frames(2));
  EXPECT_TRUE(alert.visible);
  wait(1s);
  EXPECT_FALSE(alert.visible || alert.isPlaying());
  EXPECT_THAT(log, ElementsAre("three"));
}

TEST_F(Clips, ReappearingDecorationStartsAfreshWhileANamedClipKeepsItsPlace) {
  Clip& scene = show(R"(<symbol name="Scene" length="4">
      <group length="50" during="1-2"/><group name="named" length="50" during="1-2"/>
      <group name="synced" sync="true"/></symbol>)");
  wait(Frames(5));
  // The scene went 1, 2, 3, 4, 1, 2. The nameless clip began again with the second round, while
  // the named one, which counts only the frames it is present in, went on to 4.
  EXPECT_EQ(dynamic_cast<Clip&>(*scene.children()[0]).currentFrame(), 2);
  EXPECT_EQ(scene.child("named").currentFrame(), 4);
  scene.gotoAndStop(3);
  wait(1s);
  // A synced clip shows its parent's frame and stands still with it.
  EXPECT_EQ(scene.child("synced").currentFrame(), 3);
}

TEST_F(Clips, AdvanceBeforeTheHandlersWhichRunOnceEachInTheOrderTheySubscribed) {
  Clip& scene = show(R"(<symbol name="Scene" length="9"/>)");
  FrameHandler late(stage->tick, note("late"));
  FrameHandler dropped(stage->tick, note("dropped"));
  FrameHandler second(stage->tick, note("second"));
  FrameHandler first(stage->tick, [&] {
    log.push_back(std::to_string(scene.currentFrame()));
    dropped.unsubscribe();
    late.subscribe();
  });
  // The second subscription of first changes nothing: it neither runs twice nor moves to the back.
  for (FrameHandler* handler : {&first, &dropped, &second, &first}) handler->subscribe();
  wait(Frames(2));
  // A handler dropped during a tick no longer runs in it, and one added during a tick waits for
  // the next. The clip is already at frame 2 when the first handler looks.
  EXPECT_THAT(log, ElementsAre("2", "second", "3", "second", "late"));
}

TEST_F(Clips, TicksKeepTheirRateAndStopAtRateZeroAndInTheBackground) {
  Clip& scene = show(R"(<symbol name="Scene"/>)");
  wait(1h);
  EXPECT_EQ(stage->frames(), 24 * 3600);

  stage->setFrameRate(0);
  scene.after(100ms, note("timer"));
  scene.animate(to(scene).x(5).in(200ms).then(note("tween")));
  wait(1s);
  // Timers and tweens follow the clock and not the frames, so they finish at rate 0.
  EXPECT_THAT(log, ElementsAre("timer", "tween"));

  stage->setForeground(false);
  stage->setFrameRate(24);
  scene.animateForever(to(scene).byX(1).in(1s));
  wait(1s);
  EXPECT_EQ(stage->frames(), 24 * 3600);
  // In the background even an endless animation asks for no wake-up.
  EXPECT_EQ(stage->nextWake(), std::nullopt);

  stage->setForeground(true);
  clock.advance(10s);
  wait(0s);
  // The 10s would be 240 frames at this rate, but only one is made.
  EXPECT_EQ(stage->frames(), 24 * 3600 + 1) << "a stall is not caught up";
}

}  // namespace
}  // namespace tolvane
