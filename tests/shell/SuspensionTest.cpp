/*
 * Checks what happens when the game goes to the background, comes back, exits or is killed.
 * Leaving halts the frames and writes the save. Coming back within 899 seconds resumes the scene
 * and its music, while from 900 seconds on the game starts over at a new title.
 */
#include "ShellTest.h"
#include "services/VideoRewardsPlusAdxOnly.h"

namespace tolvane {
namespace {

using namespace testing;

class SuspensionTest : public ShellTest {
 protected:
  void stayAway(std::chrono::seconds time) {
    game.deactivate();
    game.jump(time);
    // Discards what was recorded up to now, so that the test sees only what the return brings
    // about.
    game.events();
    game.activate();
  }
};

TEST_F(SuspensionTest, SavesWhatWasWaitingAndDropsSounds) {
  enter(SceneId::Increase);
  game.save().ed = true;
  game.deactivate();
  const auto left = game.clock().wallSeconds().count();
  EXPECT_EQ(game.stage().frameRate(), 0);
  EXPECT_TRUE(game.stored().ed);

  game.wait(5s);
  // A second interruption while already away must not move the time of leaving, although five
  // seconds have passed.
  main()._chudan();
  EXPECT_EQ(game.stored().lastAppData, left);
  main().soundMaster.playSE("boo");
  main().setMainSound(Music::Title);
  game.activate();
  // Title was already asked for while away, and asking for the same number again does not start
  // it.
  main().setMainSound(Music::Title);
  EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST_F(SuspensionTest, After899SecondsTheGameGoesOnAsItStoodEvenIfHalted) {
  enter(fieldOf(2));
  main().setMainSound(Music::Stage3and10);
  // Rate 0 is a game that was halted before it was left. It must come back halted, not set running
  // by the return.
  for (const int rate : {0, 24}) {
    main().setFrameRate(rate);
    stayAway(899s);
    EXPECT_EQ(game.stage().frameRate(), rate);
    EXPECT_THAT(game.sounds(), ElementsAre("Stage3and10BGM"));
  }
  EXPECT_THAT(happened(), IsEmpty());
}

TEST_F(SuspensionTest, After900SecondsItStartsOverAtAFreshTitle) {
  enter(SceneId::Title);
  main().setMainSound(Music::Title);
  main().setFrameRate(0);
  stayAway(900s);
  EXPECT_FALSE(main().videoRewards->isAdTiming_Inter());
  EXPECT_FALSE(main().ad_jisha_zengamen_check());

  EXPECT_EQ(framesUntilStart(), 13);
  EXPECT_THAT(happened(), ElementsAre("remove titleScene", "build", "start titleScene"));
  EXPECT_TRUE(main().ad_jisha_zengamen_check());
  game.events();
  // Title was the music before the break as well. That it sounds now shows that starting over
  // forgot the old number, which would otherwise have made this request silent.
  main().setMainSound(Music::Title);
  EXPECT_THAT(game.sounds(), ElementsAre("TitleBGM"));
}

TEST_F(SuspensionTest, AFetchThatFailedInTheBackgroundIsTakenUpAgain) {
  game.deactivate();
  game.wait(60s);
  // Clears the requests made before the return, so that the two found below are new ones.
  game.events();
  game.activate();
  game.wait(16s);
  EXPECT_THAT(requests(), AllOf(Contains(HasSubstr("ad_ng_list.php")),
                                Contains(HasSubstr("get_reword_ver2.php"))));
}

TEST_F(SuspensionTest, OnlyIosKeepsTheScreenAwakeAndOnlyWhileItRuns) {
  EXPECT_FALSE(game.phone().system().keepsScreenAwake());
  TestGame ios(launch({.platform = Platform::Ios}));
  const SimulatedSystem& system = ios.phone().system();
  EXPECT_TRUE(system.keepsScreenAwake() && system.usesAmbientAudio());
  ios.deactivate();
  EXPECT_FALSE(system.keepsScreenAwake());
  ios.activate();
  EXPECT_TRUE(system.keepsScreenAwake());
}

// The same unsaved change goes through both endings: the kill loses it, while the orderly exit
// stores it together with the time of leaving.
TEST_F(SuspensionTest, ExitSavesWhatAKillLoses) {
  game.save().ed = true;
  game.restart(Harness::Ending::Killed);
  EXPECT_FALSE(game.save().ed);

  game.save().ed = true;
  game.quit();
  EXPECT_EQ(game.phone().system().exitStatus(), 0);
  EXPECT_TRUE(game.stored().ed);
  EXPECT_EQ(game.stored().lastAppData, game.clock().wallSeconds().count());
}

}  // namespace
}  // namespace tolvane
