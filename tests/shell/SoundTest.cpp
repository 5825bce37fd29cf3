/*
 * Checks which sounds the shell asks the device for, how often and at what volume. The tests call
 * the sound master or the main object, let game time pass, and compare what was recorded. They
 * count on a look at the sounds taking them away, so that a later look sees just what came after.
 */
#include "ShellTest.h"

namespace tolvane {
namespace {

using namespace testing;
using Sound = ShellTest;

TEST_F(Sound, EveryEntryOfTheTablePlaysAsOftenAsItSays) {
  for (const SoundEntry& effect : SoundMaster::effects()) {
    main().soundMaster.playSE(effect.name);
    game.wait(20s);
    EXPECT_THAT(game.sounds(), AllOf(Each(effect.symbol), SizeIs(effect.name == "pon2" ? 2 : 1)));
  }
  // Lose and BossClear are heard exactly once in three minutes. For the other numbers the count
  // must be anything but one.
  for (int number = 1; number <= static_cast<int>(Music::Title); ++number) {
    const auto music = static_cast<Music>(number);
    main().setMainSound(music);
    game.wait(3min);
    EXPECT_EQ(game.sounds().size() == 1, music == Music::Lose || music == Music::BossClear)
        << number;
  }
  main().soundMaster.playSE("noSuchSound");
  EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST_F(Sound, MusicIsNotRestartedByItsOwnNumberNorByNone) {
  // Five requests but two sounds: the second Op1, and the Op1 after None, add nothing.
  for (const Music music : {Music::Op1, Music::Op1, Music::None, Music::Op1, Music::Lose}) {
    main().setMainSound(music);
  }
  game.wait(60s);
  game.deactivate();
  game.activate();
  main().setMainSound(Music::None);
  main().setMainSound(Music::Lose);
  EXPECT_THAT(game.sounds(), ElementsAre("E4Sound", "LoseBGM"));
}

TEST_F(Sound, TheMuteSettingHoldsFromTheNextLaunchOn) {
  game.save().soundNg = true;
  main().soundSet();
  game.restart(Harness::Ending::Killed);
  game.events();
  main().soundMaster.playSE("cantBakeBreadSound");
  game.save().soundNg = false;
  main().soundSet();
  main().soundMaster.playSE("cantBakeBreadSound");
  EXPECT_THAT(game.events(), ElementsAre(Field(&Event::volume, 0), Field(&Event::volume, 1.5)));
}

// The second strike comes at 199 ms and is silent, the third at 200 ms and sounds. A refused
// strike therefore does not begin the interval anew.
TEST_F(Sound, StrikesSoundAtMostOnceIn200Milliseconds) {
  for (const auto& [pause, sounds] : {std::pair{0ms, 1}, {199ms, 0}, {1ms, 1}}) {
    game.wait(pause);
    main().playAttackBreadSound();
    EXPECT_THAT(game.sounds(), SizeIs(sounds));
  }
}

}  // namespace
}  // namespace tolvane
