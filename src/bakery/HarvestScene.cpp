/*
 * Grows wheat on a grid and turns reaped plants into flour. The constructor plants a hidden clip
 * in every slot, and from then on a slot only switches between shown and hidden. Each frame shows
 * as many plants as the save has gained, and a stroke over the field or the harvest button sends
 * them to getWheat. That credits the flour at once, while the flight to the marker and the
 * refreshed gauges follow later.
 */
#include "bakery/HarvestScene.h"

#include <algorithm>

#include "bakery/IncreaseScene.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/ui/Wording.h"

namespace tolvane {
namespace {

constexpr double fieldWidth = 500;
constexpr double fieldHeight = 400;
constexpr int columns = 9;
// Whole division, so a capacity that is no multiple of 9 would put its leftover plants in one row
// more than is counted here.
constexpr int rows = Balance::MAX_Wheat / columns;
constexpr Point gridOffset{30, 50};

/// Each column sways a little after its left neighbour, so that the wind crosses the field.
constexpr int swayLag = 4;
constexpr double hopHeight = 30;
constexpr auto flightLeg = 400ms;
constexpr auto alertDelay = 1200ms;

// Relative to the middle of the field: slot 0 lies at x = 30 − 250 = −220, and slot 9 starts the
// second row at the same x. Dividing the height by rows + 1 keeps the first row one step below the
// top edge.
Point slotPosition(int slot) {
  const int column = slot % columns;
  const int row = slot / columns;
  return gridOffset + Point{column * fieldWidth / columns - fieldWidth / 2,
                            (row + 1) * fieldHeight / (rows + 1) - fieldHeight / 2};
}

std::string_view harvestSound(int count) {
  if (count == Balance::MAX_Wheat) return "collect2";
  return count >= 10 ? "collect1" : "collect0";
}

void setWheatImage(Clip& wheat) {
  auto& placeholder = wheat.child<DisplayObject>("wheatImage");
  placeholder.parent()
      ->addChild(wheat.stage().makeBitmap("WheatImage"))
      .moveCornerTo(placeholder.position() - Point{placeholder.width() / 2, placeholder.height()});
  // Has to come last, since the parent, size and position above are read from it.
  placeholder.removeFromParent();
}

}  // namespace

HarvestScene::HarvestScene(Stage& stage, const Symbol& symbol) : Clip(stage, symbol) {
  wheatAlert.visible = false;
  wheatAlert.stop();
  for (int slot = 0; slot < slots; ++slot) plant(slot);
  child("dummy").removeFromParent();
}

void HarvestScene::plant(int slot) {
  Clip& wheat = touchAria.addChild(stage().make("Wheat"));
  setWheatImage(wheat);
  wheat.visible = false;
  wheat.moveTo(slotPosition(slot));
  // Slot 11 is column 2 in row 1, so it starts (2 + 1) * 4 = 12 frames before the end of the loop.
  wheat.gotoAndPlay(wheat.totalFrames() - (slot % columns + slot / columns) * swayLag);
  wheatArray.at(slot) = &wheat;
}

void HarvestScene::_ini(Main& main, IncreaseScene& scene) {
  main_ = &main;
  increaseScene = &scene;
  // The marker inside the tray shifts along with the button, so that the flights still end there
  // on a tall screen.
  for (Clip* low :
       {&harvestCollect, &harvestButton, &child("harvestButtonBack"), &marker_, &wheatAlert}) {
    low->y += main.tallScreenShift();
  }

  listeners_ += touchAria.on(Touch::Down, [this](const TouchEvent& touch) {
    onTouch = true;
    harvestAt(touch.point);
  });
  listeners_ += touchAria.on(Touch::Move, [this](const TouchEvent& touch) {
    if (onTouch) harvestAt(touch.point);
  });
  for (const Touch end : {Touch::Up, Touch::RollOut}) {
    listeners_ += touchAria.on(end, [this](const TouchEvent&) { onTouch = false; });
  }
  listeners_ += harvestButton.onTap([this] { onHarvestButton(); });
}

void HarvestScene::setWheat() {
  main_->increaseWheat(main_->getGrowingWheatCount());
  // A plant in flight is still visible although its wheat is already spent, so this can be
  // negative.
  auto missing = main_->so.data.wheatCount - std::ranges::count(wheatArray, true, &Clip::visible);
  for (Clip* wheat : wheatArray) {
    if (missing <= 0) break;
    if (wheat->visible) continue;
    wheat->visible = true;
    animate(to(*wheat).scale(1).from(0.6).in(200ms).ease(backOut));
    --missing;
  }
}

// Tries every slot, so one touch can reap several overlapping plants.
void HarvestScene::harvestAt(Point point) {
  for (int slot = 0; slot < slots; ++slot) {
    if (wheatArray.at(slot)->stageBounds().contains(point)) getWheat(slot);
  }
}

void HarvestScene::getWheat(int slot) {
  // Repeated moves over a plant reach this again and again; the check on its flight lets it be
  // credited once.
  if (!wheatArray.at(slot)->visible || wheatTweenArray.at(slot).isPlaying()) return;
  // The last visit's harvest of all may have reaped this plant since it was shown.
  if (main_->so.data.wheatCount > 0) main_->increaseFlour(Balance::wheatSize);
  main_->decreaseWheat(1);
  gotoBoxWithWheat(slot);
}

void HarvestScene::gotoBoxWithWheat(int slot) {
  Clip& wheat = *wheatArray.at(slot);
  const Motion hop = to(wheat).byY(-hopHeight).in(flightLeg).ease(backOut);
  const Motion across = to(wheat).x(marker_.x).in(2 * flightLeg).ease(cubicOut);
  const Motion down = sequence(to(wheat).y((marker_.y - wheat.y) / 2).in(flightLeg).ease(cubicIn),
                               parallel(to(wheat).y(marker_.y).in(flightLeg).ease(cubicOut),
                                        to(wheat).alpha(0).in(flightLeg)));
  // The hop takes 400 ms and the way across 800 ms, with the fade in the last 400 ms. The tween is
  // kept by slot because its playing marks the plant as reaped.
  wheatTweenArray.at(slot) = animate(
      sequence(hop, parallel(across, down)).then([this, slot] { finishGotoBoxWithWheat(slot); }));
}

void HarvestScene::finishGotoBoxWithWheat(int slot) {
  Clip& wheat = *wheatArray.at(slot);
  // Place and opacity are restored for the next plant, since setWheat shows this same clip again.
  wheat.moveTo(slotPosition(slot));
  wheat.visible = false;
  wheat.alpha = 1;
  showFlour();
  main_->soundMaster.playSE("getItemSound");
}

void HarvestScene::onHarvestButton() {
  // alertDue_ covers the time between the tap and the alert, when the alert's own visibility can't
  // yet stop a second harvest.
  if (alertDue_ || wheatAlert.visible) return;
  if (std::ranges::any_of(wheatTweenArray, &Tween::isPlaying)) return;

  int count = 0;
  for (int slot = 0; slot < slots; ++slot) {
    if (!wheatArray.at(slot)->visible) continue;
    // The delay is the slot's number in frames, so the plants leave one after another in slot
    // order.
    after(Frames(slot), [this, slot] { getWheat(slot); });
    ++count;
  }
  if (count == 0) return;
  main_->soundMaster.playSE(harvestSound(count));
  alertDue_ = true;
  // As long as one plant's whole flight of 3 * 400 ms.
  after(alertDelay, [this, count] { showAlertView(count); });
}

void HarvestScene::showAlertView(int count) {
  alertDue_ = false;
  wheatAlert.visible = true;
  wheatAlert.child<TextField>("wheatAlertText")
      .setText("＋" + gramsText(count * Balance::wheatSize));
  wheatAlert.gotoAndPlay(1);
  showFlour();
}

void HarvestScene::showFlour() {
  increaseScene->setFlourMater();
  increaseScene->setAllLabel();
}

}  // namespace tolvane
