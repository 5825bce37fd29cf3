/*
 * Fixture code for the shell tests. The launch it builds binds one scene factory to the scene ids,
 * and the scenes it makes append "build", "start" and "remove" lines to the fixture's log. The
 * tests then advance the game frame by frame and read that log and the game's events.
 */
#include "ShellTest.h"

#include "support/EmptyScene.h"

namespace tolvane {
namespace {

class TellingScene final : public EmptyScene {
 public:
  TellingScene(Main& owner, std::vector<std::string>& log) : EmptyScene(owner), log_(log) {
    log_.emplace_back("build");
  }

 private:
  void onStart() override { log_.push_back("start " + name); }
  void onRemove() override { log_.push_back("remove " + name); }

  std::vector<std::string>& log_;
};

}  // namespace

Launch ShellTest::launch(PhoneModel model) {
  const auto telling = [this](Main& main) { return std::make_shared<TellingScene>(main, log_); };
  return {.options = {.model = std::move(model), .apiHost = "api.invalid"},
          .scenes = allScenesFrom(telling)};
}

std::vector<std::string> ShellTest::requests() {
  std::vector<std::string> addresses;
  for (const Event& event : game.events()) {
    if (event.kind == Event::Kind::Request) addresses.push_back(event.subject);
  }
  return addresses;
}

int ShellTest::framesUntil(const std::function<bool()>& done) {
  const auto before = game.stage().frames();
  EXPECT_TRUE(game.waitUntil(done));
  return static_cast<int>(game.stage().frames() - before);
}

int ShellTest::framesUntilSwap() {
  // Stops between the two log lines of a switch, once the new scene is built but not yet started.
  return framesUntil([this] { return !log_.empty() && log_.back() == "build"; });
}

void ShellTest::enter(SceneId scene) {
  game.save().op = true;
  game.goTo(scene);
  // Drops the lines that this switch itself logged.
  log_.clear();
}

}  // namespace tolvane
