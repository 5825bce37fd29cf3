#include "app/Bindings.h"

namespace tolvane {

Bindings gameBindings() {
  Bindings bindings;

  // Shell

  // Services

  // Battle

  // Bakery

  // Screens

  return bindings;
}

}  // namespace tolvane
