#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/TestGame.h"

namespace tolvane {

/// The game with empty scenes that only tell what the shell does to them.
class ShellTest : public testing::Test {
 protected:
  /// Such as "build" and "start titleScene", since the last call.
  std::vector<std::string> happened() { return std::exchange(log_, {}); }
  /// The addresses asked for since the last look at the events.
  std::vector<std::string> requests();
  /// Runs frame by frame until `done` holds, and tells how many that took.
  int framesUntil(const std::function<bool()>& done);
  int framesUntilStart() {
    return framesUntil([this] { return !main().isSwitching(); });
  }
  int framesUntilSwap();
  /// Stands in `scene` as a player who has seen the opening, with the log cleared.
  void enter(SceneId scene);
  Launch launch(PhoneModel model = {});

  Main& main() { return game.main(); }
  Clip& loading() { return game.find("/loading"); }

 private:
  std::vector<std::string> log_;

 protected:
  TestGame game{launch()};
};

}  // namespace tolvane
