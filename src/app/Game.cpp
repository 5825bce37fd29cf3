/*
 * Turns the options into what the phone and `Main` need, and builds the stage with `Main` beneath
 * its root.
 */
#include "app/Game.h"

#include "app/Bindings.h"
#include "shell/Main.h"
#include "shell/Scene.h"

namespace tolvane {
namespace {

Deployment deploymentOf(const Options& options) {
  return {.domain = options.apiHost,
          .push_domain = options.pushHost,
          .web_domain = options.webHost,
          .ad_host_fragment = options.adHostFragment};
}

}  // namespace

Phone::Setup phoneSetup(const Options& options, const std::filesystem::path& assetFolder) {
  return {.model = options.model, .assetFolder = assetFolder, .dataFolder = options.dataFolder};
}

Game::Game(const Device& device, const Library& library, std::uint64_t seed, const Options& options,
           SceneTable scenes)
    : stage_(device, library, gameBindings(), seed),
      main_(stage_.root().addChild(
          std::make_shared<Main>(stage_, deploymentOf(options), std::move(scenes)))) {}

Container* Game::scene() {
  return main_.targetScene();
}

}  // namespace tolvane
