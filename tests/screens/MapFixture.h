#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/core/Strings.h"
#include "support/MapPlayer.h"
#include "support/TestGame.h"

namespace tolvane {

using Sounds = std::vector<std::string>;

/// The stage map of a player who has cleared the first stages.
struct OnMap : TestGame {
  explicit OnMap(int cleared, const Prepare& prepare = {}, Launch launch = {})
      : TestGame(
            SceneId::StageSelect,
            [&](SaveData& save) {
              std::fill_n(save.releaseStages.begin(), cleared, true);
              if (prepare) prepare(save);
            },
            std::move(launch)) {
    events();
  }

  /// Without the music, which is heard anew at each loop.
  Sounds sounds() {
    Sounds effects = TestGame::sounds();
    std::erase(effects, "StageSelectBGM");
    return effects;
  }
  bool reachable(std::string_view path) { return pointOf(path).has_value(); }

  MapPlayer player{*this};
};

}  // namespace tolvane
