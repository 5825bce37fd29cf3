#include "app/Bindings.h"

#include "battle/Boss.h"
#include "battle/Bread.h"
#include "battle/GainCounter.h"
#include "battle/ResultHeader.h"

namespace tolvane {

Bindings gameBindings() {
  Bindings bindings;

  // Shell

  // Services

  // Battle
  bindings.bind<Bread>("Bread");
  bindings.bind<Enemy>("Enemy");
  bindings.bind<Boss>("Boss");
  bindings.bind<FlourCount>("FlourCount");
  bindings.bind<MoneyCount>("MoneyCount");
  bindings.bind<ResultHeader>("ResultHeader");

  // Bakery

  // Screens

  return bindings;
}

}  // namespace tolvane
