/*
 * Finds the battle items and flour bags laid out in the field and tests them against the swarm on
 * each frame. A touched bag goes to the rewards; a touched item flies to the slot, where it waits
 * in havingItem until useItemAt() gets a tap on it and applies it to the whole swarm. The two
 * lists hold what is still lying about, and taking something erases its entry.
 */
#include "battle/Pickups.h"

#include "battle/FieldScene.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

/// The grams in the smallest bag; the others hold twice and three times as much.
constexpr int itemFlourWeight = 10;
/// How far the held item rests up and to the left of the slot's origin.
constexpr Point itemPosition{41, 95.5};
constexpr double flightTop = 300;
constexpr double parkedEffectX = 1000;
constexpr std::string_view alertString2 = "すべての小麦粉を回収した！";

}  // namespace

void Pickups::start() {
  for (const ItemKind number : {ItemKind::AttackUp, ItemKind::Barrier}) {
    Clip& item = scene.field->child(numbered("item", static_cast<int>(number)));
    battleItems.push_back({&item, &item.child<DisplayObject>("getAria"), number});
  }
  setMaterialItem();
}

void Pickups::setMaterialItem() {
  int index = 0;
  int grams = 0;
  // The clip numbers run on from one size to the next: counts of 4, 3 and 2 make 0 to 3 hold 10 g,
  // 4 to 6 hold 20 g, and 7 and 8 hold 30 g. A number without a clip is skipped and does not shift
  // the rest.
  for (const int count : scene.definition.bags) {
    grams += itemFlourWeight;
    for (const int end = index + count; index < end; ++index) {
      auto* bag = dynamic_cast<Clip*>(scene.field->find(numbered("materialItem", index)));
      if (bag) materialItems.push_back({bag, grams});
    }
  }
}

void Pickups::checkContacts() {
  for (auto item = battleItems.begin(); item != battleItems.end();) {
    item = checkContactItem(*item) ? battleItems.erase(item) : item + 1;
  }
  for (auto bag = materialItems.begin(); bag != materialItems.end();) {
    bag = checkContactMaterialItem(*bag) ? materialItems.erase(bag) : bag + 1;
  }
}

bool Pickups::checkContactMaterialItem(const Bag& bag) {
  if (!scene.swarm.touches(*bag.clip)) return false;
  playSE("getItemSound");
  scene.rewards.showGettingMaterial(*bag.clip, bag.grams);
  // The bag is erased only after this method returns, so a size of 1 means that this was the last.
  if (materialItems.size() == 1) scene.hud.showStageAlert(alertString2);
  return true;
}

bool Pickups::checkContactItem(const Item& item) {
  if (!scene.swarm.touches(*item.getAria)) return false;
  take(item);
  return true;
}

void Pickups::take(const Item& item) {
  if (havingItem) havingItem->clip->removeFromParent();
  playSE("getItemSound");
  // A copy, like the one in the flight's callback: `item` refers into battleItems, and
  // checkContacts() erases that entry right after.
  havingItem = item;
  Clip& clip = *item.clip;
  // useItemAt() refuses an untouchable item, so it can't be spent in flight; onSetItem() makes it
  // touchable on landing.
  clip.touchable = Touchable::No;
  scene.addChild(clip);
  clip.moveTo(stageCentre);

  const Point slot = itemAria.position() - itemPosition;
  animate(
      parallel(to(clip).x(slot.x).in(1s), sequence(to(clip).y(flightTop).in(500ms).ease(cubicOut),
                                                   to(clip).y(slot.y).in(500ms).ease(cubicIn)))
          .then([this, item] { onSetItem(item); }));
  scene.frontImportantObject();
}

void Pickups::onSetItem(const Item& item) {
  if (havingItem) havingItem->clip->touchable = Touchable::AsWhole;
  scene.cards.showOnce(item.number == ItemKind::AttackUp ? TutorialCard::AttackItem
                                                         : TutorialCard::BarrierItem);
}

bool Pickups::useItemAt(Point finger) {
  Clip* item = heldItem();
  if (!item || item->touchable == Touchable::No || !item->stageBounds().contains(finger)) {
    return false;
  }
  onItem();
  return true;
}

void Pickups::onItem() {
  adaptItem(havingItem->number);
  havingItem->clip->removeFromParent();
  havingItem.reset();
}

void Pickups::adaptItem(ItemKind number) {
  const bool attackUp = number == ItemKind::AttackUp;
  if (attackUp) {
    showAttackEffectBig();
  } else {
    showBarrierEffectBig();
  }
  playSE(attackUp ? "powerUpItemSound" : "barrierItemSound");
  for (const auto& bread : scene.swarm.breads) {
    if (attackUp) {
      bread->setAttackEffect();
    } else {
      bread->setBarrierEffect();
    }
  }
}

void Pickups::showItemEffectBig(Clip& effect) {
  effect.moveTo(stageCentre);
  playOnTop(effect);
  after(effect.duration(), [this, &effect] { closeItemEffectBig(effect); });
}

void Pickups::closeItemEffectBig(Clip& effect) {
  effect.x = parkedEffectX;
  attackupEffectBig.visible = barrierEffectBig.visible = false;
}

// An item already taken is in neither list, so the held one stays in its slot.
void Pickups::removeAllItems() {
  for (const Item& item : std::exchange(battleItems, {})) item.clip->removeFromParent();
  for (const Bag& bag : std::exchange(materialItems, {})) bag.clip->removeFromParent();
}

}  // namespace tolvane
