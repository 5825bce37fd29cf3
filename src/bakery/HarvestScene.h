#pragma once

#include <array>

#include "runtime/display/Clip.h"
#include "shell/Balance.h"

namespace tolvane {

class IncreaseScene;
class Main;

/// The wheat field. A plant that is shown is ripe or in flight; a hidden one is an empty slot.
class HarvestScene : public Clip {
 public:
  HarvestScene(Stage& stage, const Symbol& symbol);

  void _ini(Main& main, IncreaseScene& scene);
  /// Harvests that were already asked for are still credited.
  void _remove() { listeners_.clear(); }
  void enterFrame() { setWheat(); }

  /// The tray of plants.
  Clip& touchAria = child("touchAria");
  /// Harvests all.
  Clip& harvestButton = child("harvestButton");
  Clip& harvestCollect = child("harvestCollect");

 private:
  static constexpr int slots = Balance::MAX_Wheat;

  void plant(int slot);
  void setWheat();
  void harvestAt(Point point);
  void getWheat(int slot);
  void gotoBoxWithWheat(int slot);
  void finishGotoBoxWithWheat(int slot);
  void onHarvestButton();
  void showAlertView(int count);
  void showFlour();

  Clip& wheatAlert = child("wheatAlert");
  /// Where the plants fly to.
  Clip& marker_ = touchAria.child("harvestButtonBack");
  Main* main_ = nullptr;
  IncreaseScene* increaseScene = nullptr;
  std::array<Clip*, slots> wheatArray{};
  std::array<Tween, slots> wheatTweenArray;
  /// A stroke is under way.
  bool onTouch = false;
  /// From a harvest of all until its alert.
  bool alertDue_ = false;
  Listeners listeners_;
};

}  // namespace tolvane
