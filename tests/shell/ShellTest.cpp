#include "ShellTest.h"

namespace tolvane {
namespace {

class TellingScene final : public Scene {
 public:
  TellingScene(Main& owner, std::vector<std::string>& log) : Scene(owner, "EmptyScene"), log_(log) {
    log_.push_back("build");
  }

 private:
  void onStart() override { log_.push_back("start " + name); }
  void onRemove() override { log_.push_back("remove " + name); }

  std::vector<std::string>& log_;
};

}  // namespace

Launch ShellTest::launch(PhoneModel model) {
  Launch launch{.options = {.model = model, .apiHost = "api.invalid"}};
  for (int id = 0; id < static_cast<int>(fieldOf(Main::totalStages)); ++id) {
    launch.scenes.bind(static_cast<SceneId>(id),
                       [this](Main& main) { return std::make_shared<TellingScene>(main, log_); });
  }
  return launch;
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
  return framesUntil([this] { return !log_.empty() && log_.back() == "build"; });
}

void ShellTest::enter(SceneId scene) {
  game.save().op = true;
  game.goTo(scene);
  log_.clear();
}

}  // namespace tolvane
