/*
 * Tests the tree of display objects: how children change places and parents, what bounds and
 * drawing take over from ancestors, and which object a touch reaches. Scenes are written as small
 * symbols, and results are read from the tree, the draw list or the log. Many of the numbers rest
 * on the dot being 20 wide and on objects being centred on their position unless anchored at a
 * corner.
 */
#include "StageTest.h"

namespace tolvane {
namespace {

using Display = StageTest;
using testing::ElementsAre;

std::string namesIn(const Container& container) {
  std::string names;
  for (const auto& child : container.children()) names += child->name;
  return names;
}

TEST_F(Display, AddingAChildRaisesItAndTakesItFromItsFormerParent) {
  Clip& scene =
      show(R"(<symbol name="Scene"><group name="a"/><group name="b"/><group name="c"/></symbol>)");
  // Adding a child that is already there moves it to the end of the list, which is the front.
  scene.addChild(scene.child("a"));
  EXPECT_EQ(namesIn(scene), "bca");
  scene.child("c").lower();
  EXPECT_EQ(namesIn(scene), "cba");
  scene.child("a").addChild(scene.child("b"));
  EXPECT_EQ(namesIn(scene), "ca");
  EXPECT_EQ(scene.child("a.b").parent(), &scene.child("a"));
  // The scene would become a descendant of itself, so the call has to throw.
  EXPECT_THROW(scene.child("a.b").addChild(scene), std::logic_error);
}

TEST_F(Display, BoundsCoverHiddenAndTransparentChildrenButNotThoseOfOtherFrames) {
  Clip& scene = show(R"(<symbol name="Scene"><group name="g" x="100" scale="2" length="2">
      <picture src="dot" visible="false"/>
      <box name="turned" x="50" width="40" height="10" rotation="90" alpha="0"/>
      <picture src="dot" y="500" during="2"/></group></symbol>)");
  // The hidden dot reaches from -10 to 10 and the turned box from 45 to 55, with a height of 40.
  // Scaled by 2 and moved by 100, that gives 80 on the left, 210 on the right and a height of 80.
  // The dot at y 500 belongs to frame 2 and is left out.
  const Rect bounds = scene.child("g").bounds();
  EXPECT_NEAR(bounds.left, 80, 1e-9);
  EXPECT_NEAR(bounds.right(), 210, 1e-9);
  EXPECT_NEAR(bounds.height, 80, 1e-9);
}

TEST_F(Display, DrawsOnlyWhatIsInViewWithTheColoursAndMasksOfAllAncestors) {
  Clip& scene = show(R"(<symbol name="Scene">
      <group name="outer" x="100" y="100" alpha="0.5" glow="0.5" mask="window">
        <picture src="dot" tint="#f00" alpha="0.5"/><picture src="dot" x="300"/></group>
      <box name="window" x="100" y="100" width="10" height="10" color="#000"/>
      <tiles src="tile" anchor="corner" x="540" y="910" width="4000" height="4000"/></symbol>)");
  const DrawList list = drawn();
  // The first dot and the tiles. The second dot lies at x 400, outside the window that masks its
  // group.
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[0].paint.clip, (Rect{95, 95, 10, 10}));
  // The group's 0.5 times the picture's 0.5.
  EXPECT_EQ(list[0].paint.alpha, 0.25);
  // The glow halves the red of the tint and then adds 0.5.
  EXPECT_EQ(list[0].paint.color, (ColorTransform{0.5, 0, 0, 0.5}));

  wait(1s);
  // Time alone changes nothing here, so two lists drawn a second apart are equal, while a shift by
  // 1 is enough to tell them apart.
  EXPECT_TRUE(drawn() == list);
  scene.child("outer").x += 1;
  EXPECT_FALSE(drawn() == list);
}

TEST_F(Display, ATouchFindsTheTopmostThingThatTakesIt) {
  Clip& scene = show(R"(<symbol name="Scene">
      <group name="floor"><box anchor="corner" width="640" height="960"/></group>
      <group name="clear" x="50" alpha="0"><picture src="dot"/></group>
      <group name="hidden" x="100" visible="false"><picture src="dot"/></group>
      <group name="refusing" x="150" touch="none"><picture name="in" src="dot"/></group>
      <group name="whole" x="200" touch="whole"><picture name="in" src="dot"/></group>
      <group name="open" x="250"><picture name="in" src="dot"/></group>
      <picture name="masked" x="300" src="dot" mask="m"/><box name="m" x="305" width="2" height="20"/>
    </symbol>)");
  const Subscription listening =
      scene.on(Touch::Tap, [&](const TouchEvent& event) { log.push_back(event.target.name); });
  for (const double x : {50, 100, 150, 200, 250, 300, 305}) tap({x, 5});
  // Transparent things take touches, while hidden and refusing ones let them through to the floor.
  // A group with touch "whole" answers in place of its picture, and "open" leaves it to the named
  // picture inside. At 300 the touch hits the masked dot outside its mask, at 305 within it.
  EXPECT_THAT(log, ElementsAre("clear", "floor", "floor", "whole", "in", "floor", "masked"));
}

TEST_F(Display, ATapIsAPressAndAReleaseOnTheSameObject) {
  Clip& button = show(R"(<symbol name="Scene"><box name="floor" width="900" height="900"/>
      <group name="button"><picture src="dot"/><picture src="dot" x="20"/></group></symbol>)")
                     .child("button");
  Listeners listeners;
  listeners += button.onTap(note("tap"));
  listeners += button.on(Touch::RollOut, [&](const TouchEvent&) { log.emplace_back("out"); });

  // Press and release land on different pictures of the same button, which still makes a tap.
  stage->finger().down({0, 0});
  stage->finger().up({20, 0});
  // The exchange also empties the log, so each part of the test sees only its own entries.
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("tap", "out"));

  stage->finger().down({0, 0});
  stage->finger().move({100, 0});
  stage->finger().up({100, 0});
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("out"));

  stage->finger().down({0, 0});
  // Going to the background ends the press, so the release that follows is no tap.
  stage->setForeground(false);
  stage->finger().up({0, 0});
  EXPECT_THAT(log, ElementsAre("out"));
}

TEST_F(Display, AListenerMayRemoveTheObjectThatItHears) {
  Clip& scene =
      show(R"(<symbol name="Scene"/><symbol name="Button"><picture src="dot"/></symbol>)");
  Clip& button = scene.addChild(stage->make("Button"));
  Listeners listeners;
  // Removal takes the button out of the tree in the middle of the tap. The button's second
  // listener and the scene's must still hear it, so the event may not depend on the tree as it is
  // after the first call.
  listeners += button.onTap([&] { button.removeFromParent(); });
  listeners += button.onTap(note("button"));
  listeners += scene.onTap(note("scene"));
  tap({0, 0});
  EXPECT_THAT(log, ElementsAre("button", "scene"));
  EXPECT_TRUE(scene.children().empty());
}

}  // namespace
}  // namespace tolvane
