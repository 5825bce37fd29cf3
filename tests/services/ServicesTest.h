#pragma once

#include <gmock/gmock.h>

#include "FakeOnline.h"
#include "support/EmptyScene.h"
#include "support/TestGame.h"

namespace tolvane {

/// The game with empty scenes, so that only the test starts and stops the services.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest() { launch({}); }

  void launch(const PhoneModel& model) {
    online.asked.clear();
    const Options options{
        .model = model, .apiHost = "api", .pushHost = "push", .adHostFragment = "adnet"};
    game.emplace(Launch{.options = options, .scenes = emptyScenes(), .online = &online});
  }
  Main& main() { return game->main(); }

  std::vector<std::string> browsed() {
    std::vector<std::string> urls;
    for (const Event& event : game->events()) {
      if (event.kind == Event::Kind::Browser) urls.push_back(event.subject);
    }
    return urls;
  }

  FakeOnline online;
  std::optional<TestGame> game;
};

}  // namespace tolvane
