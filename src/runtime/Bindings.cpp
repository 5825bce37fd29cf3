/*
 * Makes the clip for a symbol: its class name picks a bound factory, and without one it becomes a
 * plain Clip.
 */
#include "runtime/Bindings.h"

#include "runtime/assets/Symbol.h"
#include "runtime/display/Clip.h"

namespace tolvane {

std::shared_ptr<Clip> Bindings::make(Stage& stage, const Symbol& symbol) const {
  const auto bound = factories_.find(symbol.className);
  return bound == factories_.end() ? std::make_shared<Clip>(stage, symbol)
                                   : bound->second(stage, symbol);
}

}  // namespace tolvane
