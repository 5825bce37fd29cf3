/*
 * Pairs symbol names with the classes that stand for them, in a table that `Game` hands to its
 * stage. The name and the type are separate arguments, so renaming a class leaves its symbol's
 * name as it is.
 */
#include "app/Bindings.h"

#include "bakery/HarvestScene.h"
#include "bakery/PowerUpScene.h"
#include "bakery/breadsDetailView.h"
#include "battle/Boss.h"
#include "battle/Bread.h"
#include "battle/GainCounter.h"
#include "battle/ResultHeader.h"
#include "screens/OptionView.h"
#include "screens/book/BreadDetailView.h"
#include "screens/book/PicturebookView.h"
#include "screens/book/ProfileTalkSection.h"
#include "screens/map/Island.h"
#include "screens/map/StageDetail.h"
#include "screens/map/Stock2Scene.h"

namespace tolvane {

Bindings gameBindings() {
  Bindings bindings;

  // Battle
  bindings.bind<Bread>("Bread");
  bindings.bind<Enemy>("Enemy");
  bindings.bind<Boss>("Boss");
  bindings.bind<FlourCount>("FlourCount");
  bindings.bind<MoneyCount>("MoneyCount");
  bindings.bind<ResultHeader>("ResultHeader");

  // Bakery
  bindings.bind<HarvestScene>("HarvestScene");
  bindings.bind<PowerUpScene>("PowerUpScene");
  // This and the next three classes have no header of their own in the list above; their
  // declarations arrive through the bakery headers.
  bindings.bind<PowerUpButton>("PowerUpButton");
  bindings.bind<CountPopup>("CountPopup");
  bindings.bind<Counter>("Counter");
  bindings.bind<LevelUpView>("LevelUpView");
  // Not the same class as `BreadDetailView` below, which is bound to a symbol of its own.
  bindings.bind<breadsDetailView>("breadsDetailView");

  // Screens
  bindings.bind<OptionView>("OptionView");
  bindings.bind<Island>("Island");
  bindings.bind<StageDetail>("StageDetail");
  bindings.bind<Stock2Scene>("Stock2Scene");
  bindings.bind<BreadDetailView>("BreadDetailView");
  bindings.bind<PicturebookView>("PicturebookView");
  bindings.bind<ProfileTalkSection>("ProfileTalkSection");

  return bindings;
}

}  // namespace tolvane
