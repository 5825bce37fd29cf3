#include "Inspector.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/Scene.h"

namespace tolvane {
namespace {

/// The longest that work may outlive its scene: the alerts of nine batches, one after another.
constexpr auto lastDelay = 35s;

Object keysOf(const SaveData& save) {
  Object keys;
  save.writeChanges(SaveData::readFrom({}), keys);
  return keys;
}

}  // namespace

void Inspector::inspect() {
  checkSave();
  checkLeftScenes();
  checkTexts();
}

void Inspector::checkSave() {
  SaveData save = game_.main().so.data;
  for (int kind = 0; kind < Balance::totalBreadKinds; ++kind) {
    const bool filled = kind > 0;
    const int cooking = filled ? save.cookingBreads[kind - 1] : 0;
    const int owned = save.stockBreads[kind] + cooking;
    const auto require = [kind](bool holds, const std::string& fault) {
      if (!holds) throw std::runtime_error("kind " + std::to_string(kind) + " " + fault);
    };
    require(owned <= (save.releaseBreads[kind] ? Balance::MAX_Bread : 0), "has too many breads");
    require(!filled || (cooking > 0) == (save.cookWaitingTimes[kind - 1] > 0), "has half a batch");
  }

  // The reader puts every value into its range, so it must find nothing to change. The times are
  // left out, since they are as wild as the clock.
  save.lastAppData = 0;
  save.lastWheatGrowTime = save.interTimeNum = 0;
  save.cookingBreads = {};
  save.cookWaitingTimes = {};
  // The last blow leaves its excess behind.
  for (double& left : save.bossHP) left = std::max(left, 0.0);
  Object strays;
  save.writeChanges(SaveData::readFrom(keysOf(save)), strays);
  if (!strays.empty()) throw std::runtime_error(strays.begin()->first + " is out of range");
}

void Inspector::checkLeftScenes() {
  Scene* live = game_.main().targetScene();
  const Duration now = game_.clock().running();
  std::erase_if(visits_, [live](const Visit& visit) {
    return visit.scene.expired() || visit.scene.lock().get() == live;
  });
  for (Visit& visit : visits_) {
    if (!visit.leftBy) visit.leftBy = now;
    if (now - *visit.leftBy > lastDelay) {
      throw std::runtime_error(visit.scene.lock()->className() + " was left, but lives on");
    }
  }
  if (live) visits_.push_back({share(*live)});
}

void Inspector::checkTexts() {
  for (const TextField* field : textsOnScreen(game_.stage().root())) {
    if (field->layout().overflows) {
      throw std::runtime_error(game_.pathOf(*field) + " overflows with " + field->text());
    }
  }
}

}  // namespace tolvane
