/*
 * Fills the sound manager from two fixed tables, one of effects and one of music. The constructor
 * registers the rows, and from then on playback goes by name through MySoundManager. A Music
 * number joins that route through nameOf, which turns it into a name that playBGM knows. Because
 * nameOf finds the row by its place, the order of musicTable and the numbers in Music must change
 * together.
 */
#include "shell/sound/SoundMaster.h"

namespace tolvane {
namespace {

constexpr SoundEntry effectTable[] = {
    {"fallDown0", "FallDown0", 0.7},
    {"puyon", "Puyon", 0.5},
    {"alien", "Alien", 1},
    {"pon", "Pon", 1},
    {"buttonSound", "ButtonSound", 0.7},
    {"cancelSound", "Cancel", 0.5},
    {"boo", "Boo", 0.7},
    {"finishPowerUp", "FinishPowerUp", 0.7},
    {"barrierBreak", "BarrierBreak", 1},
    {"shakaShaka", "E13Sound", 0.7},
    {"bloodFlow", "E2Sound", 0.7},
    {"carClose", "E3Sound", 0.7},
    {"bokoboko", "E16Sound", 0.7},
    {"carEngine", "E8Sound", 0.7},
    {"pon1", "E7Sound", 0.7},
    {"pon2", "E7Sound", 0.7, 2},
    {"shineSound", "E6Sound", 0.7},
    {"moveBreadSound", "MoveBreadSound", 1},
    {"attackBreadSound", "AttackBreadSound", 0.3},
    {"powerUpItemSound", "PowerUpItemSound", 0.7},
    {"barrierItemSound", "BarrierItemSound", 0.7},
    {"startMissionSound", "StartMissionSound", 0.7},
    {"removeEnemySound", "RemoveEnemySound", 0.7},
    {"siren", "Siren", 0.7},
    {"breadVoice", "BreadVoice", 0.7},
    {"enemyVoice", "EnemyVoice", 0.7},
    {"shutterSound", "ShutterSound", 0.5},
    {"movePageSound", "MovePageSound", 0.5},
    {"gotoFieldSound", "GotoFieldSound", 1},
    {"kan", "Kan", 0.7},
    {"missionClearSound", "MissionClearSound", 0.7},
    {"getItemSound", "GetItemSound", 0.7},
    {"cantBakeBreadSound", "CantBakeBreadSound", 1.5},
    {"newStageSound", "NewStageSound", 0.7},
    {"starSound", "StarSound", 0.7},
    {"bossDamageSound", "BossDamageSound", 0.7},
    {"collect0", "Collect0", 0.7},
    {"collect1", "Collect1", 0.7},
    {"collect2", "Collect2", 0.7},
    {"levelUpSound", "LevelUpSound", 0.7},
};

constexpr int once = 1;
// Still a finite number of plays, after which the piece stops.
constexpr int looping = 30'000;
/// Every piece is recorded with this much before its first beat.
constexpr auto leadIn = 30ms;

// The row at index n belongs to the Music value n + 1. Repeats skip the lead-in as well, since
// they go through _play again.
constexpr SoundEntry musicTable[] = {
    {"fieldBGM", "FieldBGM", 0.4, looping, leadIn},
    {"increaseBGM", "IncreaseBGM", 0.4, looping, leadIn},
    {"op1BGM", "E4Sound", 0.6, looping, leadIn},
    {"op2BGM", "E1Sound", 0.6, looping, leadIn},
    {"resultBGM", "ResultBGM", 0.4, looping, leadIn},
    {"stage1and7BGM", "Stage1and7BGM", 0.4, looping, leadIn},
    {"stage2and12BGM", "Stage2and12BGM", 0.4, looping, leadIn},
    {"stageSelectBGM", "StageSelectBGM", 0.4, looping, leadIn},
    {"bossBattleBGM", "BossBattleBGM", 0.4, looping, leadIn},
    {"loseBGM", "LoseBGM", 0.4, once, leadIn},
    {"bossAfterBGM", "BossAfterBGM", 0.4, looping, leadIn},
    {"bossClearBGM", "BossClearBGM", 0.4, once, leadIn},
    {"stage3and10BGM", "Stage3and10BGM", 0.4, looping, leadIn},
    {"stage4BGM", "Stage4BGM", 0.4, looping, leadIn},
    {"stage8BGM", "Stage8BGM", 0.4, looping, leadIn},
    {"stage13BGM", "Stage13BGM", 0.4, looping, leadIn},
    {"stage14BGM", "Stage14BGM", 0.4, looping, leadIn},
    {"stage15BGM", "Stage15BGM", 0.4, looping, leadIn},
    {"stage5and11BGM", "Stage5and11BGM", 0.4, looping, leadIn},
    {"stage6and9BGM", "Stage6and9BGM", 0.4, looping, leadIn},
    {"titleBGM", "TitleBGM", 0.4, looping, leadIn},
};
// Catches a row added or left out, but not two rows in the wrong order.
static_assert(std::size(musicTable) == static_cast<std::size_t>(Music::Title));

}  // namespace

SoundMaster::SoundMaster(const Device& device, const bool& suspended, bool muted)
    : MySoundManager(device, suspended) {
  for (const SoundEntry& effect : effects()) addSE(effect);
  for (const SoundEntry& piece : pieces()) addBGM(piece);
  // Comes after the rows are added, because muting walks over the registered sounds and would find
  // none before.
  setMuted(muted);
}

std::span<const SoundEntry> SoundMaster::effects() {
  return effectTable;
}

std::span<const SoundEntry> SoundMaster::pieces() {
  return musicTable;
}

std::string_view SoundMaster::nameOf(Music music) {
  // None has no row, hence the shift by one: Lose is 10 and takes row 9, loseBGM.
  return music == Music::None ? "" : musicTable[static_cast<int>(music) - 1].name;
}

void SoundMaster::setMuted(bool muted) {
  if (muted) {
    volOffBGM();
    volOffSE();
  } else {
    volOnBGM();
    volOnSE();
  }
}

}  // namespace tolvane
