#pragma once

#include <span>

#include "shell/sound/Music.h"
#include "shell/sound/MySoundManager.h"

namespace tolvane {

/// The sound manager, filled with the game's sounds: `soundMaster.playSE("buttonSound")`.
class SoundMaster : public MySoundManager {
 public:
  SoundMaster(const Device& device, const bool& suspended, bool muted);

  static std::span<const SoundEntry> effects();
  /// In the order of their numbers.
  static std::span<const SoundEntry> pieces();
  /// Empty for `Music::None`.
  static std::string_view nameOf(Music music);

  void setMuted(bool muted);
};

}  // namespace tolvane
