#pragma once

#include <optional>
#include <vector>

#include "battle/BattlePart.h"

namespace tolvane {

/// The items and flour bags that lie in the field, and the one item that is held.
class Pickups : BattlePart {
 public:
  using BattlePart::BattlePart;

  void start();
  /// Picks up whatever a unit touches.
  void checkContacts();
  /// Uses the held item if it has landed and lies under the finger, and says whether it did.
  bool useItemAt(Point finger);
  /// Clears the field. A held item stays.
  void removeAllItems();

  Clip* heldItem() const { return havingItem ? havingItem->clip : nullptr; }

  Clip& itemAria = child("itemAria");

 private:
  enum class ItemKind { AttackUp, Barrier };

  // The field owns the clips, wherever they are shown.
  struct Item {
    Clip* clip;
    const DisplayObject* getAria;
    ItemKind number;
  };
  struct Bag {
    Clip* clip;
    int grams;
  };

  void setMaterialItem();
  /// These two say whether a unit has picked it up.
  bool checkContactItem(const Item& item);
  bool checkContactMaterialItem(const Bag& bag);
  void take(const Item& item);
  void onSetItem(const Item& item);
  void onItem();
  void adaptItem(ItemKind number);
  void showAttackEffectBig() { showItemEffectBig(attackupEffectBig); }
  void showBarrierEffectBig() { showItemEffectBig(barrierEffectBig); }
  void showItemEffectBig(Clip& effect);
  void closeItemEffectBig(Clip& effect);

  std::vector<Item> battleItems;
  std::vector<Bag> materialItems;
  std::optional<Item> havingItem;
  Clip& attackupEffectBig = child("attackupEffectBig");
  Clip& barrierEffectBig = child("barrierEffectBig");
};

}  // namespace tolvane
