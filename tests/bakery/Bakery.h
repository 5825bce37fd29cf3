#pragma once

#include <gmock/gmock.h>

#include <string>

#include "bakery/IncreaseScene.h"
#include "support/BakeryPlayer.h"
#include "support/TestGame.h"

namespace tolvane {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline const std::string popup = "powerUpScene.powerUpInfo.";

inline Launch onScreenOf(int width, int height) {
  return {.options = {.model = {.screenWidth = width, .screenHeight = height}}};
}

/// The game in the bakery, with the sounds of the way there forgotten.
struct Bakery : TestGame {
  explicit Bakery(const Prepare& prepare = {}, Launch launch = {})
      : TestGame(SceneId::Increase, prepare, std::move(launch)) {
    events();
  }

  Page page() { return scene<IncreaseScene>().page(); }

  /// Along the wall, where there is no control.
  void swipe(double distance) {
    const Point start{distance < 0 ? 450.0 : 150.0, 180};
    down(start);
    move(start + Point{distance / 2, 0});
    move(start + Point{distance, 0});
    up(start + Point{distance, 0});
    wait(300ms);
  }

  /// Kills the game, and comes back to the bakery some time later.
  void comeBack(std::chrono::milliseconds away = {}) {
    restart(Ending::Killed, away);
    goTo(SceneId::Increase);
  }

  BakeryPlayer player{*this};
};

}  // namespace tolvane
