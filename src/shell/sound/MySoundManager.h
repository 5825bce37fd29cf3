#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "shell/sound/MySound.h"

namespace tolvane {

/// Plays effects (SE) and music (BGM) by name; a name that it does not know makes no sound. While
/// the game is suspended it drops every request but those to pause.
class MySoundManager {
 public:
  /// The most effects that sound together.
  static constexpr std::size_t cacheSEMax = 5;

  MySoundManager(const Device& device, const bool& suspended)
      : device_(device), suspended_(suspended) {}

  /// The first entry of a name stays. Its texts must outlive the manager.
  void addSE(const SoundEntry& entry) { add(mySoundSEArr, entry); }
  void addBGM(const SoundEntry& entry) { add(mySoundBGMArr, entry); }

  /// One effect too many cuts off the one that started longest ago.
  void playSE(std::string_view name);
  void stopSE(std::string_view name);
  void stopSEAll();
  void chudanSEAll();
  void rePlaySEAll();
  void volOnSE() { setMuted(mySoundSEArr, false); }
  void volOffSE() { setMuted(mySoundSEArr, true); }

  /// Does nothing for the current piece, even when that has ended.
  void playBGM(std::string_view name);
  void stopBGM();
  void chudanBGM();
  void rePlayBGM();
  void volOnBGM() { setMuted(mySoundBGMArr, false); }
  void volOffBGM() { setMuted(mySoundBGMArr, true); }

 private:
  using Registry = std::map<std::string_view, MySound>;

  void add(Registry& registry, SoundEntry entry);
  /// Null when the request has to be dropped.
  MySound* requested(Registry& registry, std::string_view name) const;
  void setMuted(Registry& registry, bool muted) const;

  const Device& device_;
  const bool& suspended_;
  Registry mySoundSEArr;
  Registry mySoundBGMArr;
  MySound* nowBGM = nullptr;
  /// The effects played and not stopped since, also those that have ended.
  std::vector<MySound*> cacheSEArray;
};

}  // namespace tolvane
