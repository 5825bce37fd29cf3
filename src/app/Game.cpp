#include "app/Game.h"

#include "app/Bindings.h"
#include "runtime/assets/Library.h"

namespace tolvane {

Phone::Setup phoneSetup(const Options& options, const Library& library) {
  return {
      .model = options.model, .assetFolder = library.folder(), .dataFolder = options.dataFolder};
}

Game::Game(const Device& device, const Library& library, std::uint64_t seed,
           const Options& /*options*/)
    : stage_(device, library, gameBindings(), seed) {}

}  // namespace tolvane
