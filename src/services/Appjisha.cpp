#include "services/Appjisha.h"

#include "runtime/Stage.h"
#include "services/Addresses.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

/// What the frame and the heading take of the visible area.
constexpr int frameWidth = 20;
constexpr int frameHeight = 120;

std::string pageAddress(const Main& main) {
  return main.apiAddress("/prof/index_ver3.php?") +
         query({{"app_id", Main::appID},
                {"v_no", Main::vNo},
                {"width", Main::stageWidth - frameWidth},
                {"height", main.displaynHeight - frameHeight},
                {"airVer", airVer(main)}});
}

/// Grows a box that is anchored at its corner by `margin` on every side.
void spread(DisplayObject& box, Point margin) {
  box.moveTo(box.position() - margin);
  box.scaleX = 1 + 2 * margin.x / box.width();
  box.scaleY = 1 + 2 * margin.y / box.height();
}

}  // namespace

Appjisha::Appjisha(Main& oya)
    : Clip(oya.stage(), "Appjisha"),
      // After a failure the wall simply stays as it is until the player closes it.
      adZengamen(
          oya, pageAddress(oya), HouseAdDriver::WhenStopped::KeepPage,
          [this] { loading.visible = false; }, [] {}),
      oya(oya),
      closing_(close_btn.on(Touch::Down, [this](const TouchEvent&) { call_stop(); })) {
  name = "ad_appJisha";
  child("haikei").addChild(stage().makeBitmap("JishaH"));
  close_btn.addChild(stage().makeBitmap("JishaC"));
  Clip& moji = child("moji");
  moji.addChild(stage().makeBitmap("JishaM"));

  const Point margin{(oya.displayWidth - Stage::width) / 2,
                     (oya.displaynHeight - Stage::height) / 2};
  close_btn.moveTo(close_btn.x + margin.x, close_btn.y - margin.y);
  moji.moveTo(moji.position() - margin);
  auto& _in = child<DisplayObject>("_in");
  const Rect page{_in.x - margin.x, _in.y - margin.y,
                  static_cast<double>(oya.displayWidth - frameWidth),
                  static_cast<double>(oya.displaynHeight - frameHeight)};
  spread(_in, margin);
  spread(child<DisplayObject>("rim"), margin);
  adZengamen._set(page);
  moveTo(parkedHouseAd);
}

void Appjisha::_start() {
  raise();
  moveTo(0, 0);
  loading.visible = true;
  adZengamen._start();
}

void Appjisha::call_stop() {
  dismiss();
  oya.call_appJisha_stop();
}

void Appjisha::dismiss() {
  adZengamen._stop();
  moveTo(parkedHouseAd);
}

}  // namespace tolvane
