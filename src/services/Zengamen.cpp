/*
 * Loads a house ad page into a frame over the parent and follows it through success, failure,
 * time-out and close. _start adds the clip and sets the timer and the page going; _complete,
 * _error or onTimeOut then settles the load. stat outlasts a single showing, so a failure also
 * governs later starts.
 */
#include "services/Zengamen.h"

#include "runtime/device/System.h"
#include "services/Addresses.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr Rect pageArea{80, 300, 480, 400};
constexpr auto loadLimit = 3s;

std::string pageAddress(const Main& main) {
  const DeviceInfo& device = main.stage().device().system.info();
  // A desktop test run sends the default area in place of the device's own size.
  const auto screen = isDesktopTestRun(device) ? VisibleArea{} : VisibleArea::uncapped(device);
  return main.apiAddress("/app_cm/300x250_disp_ver2.php?") + query({{"app_id", Main::appID},
                                                                    {"d_h", screen.displaynHeight},
                                                                    {"d_w", screen.displayWidth},
                                                                    {"v_no", Main::vNo},
                                                                    {"airVer", airVer(main)}});
}

}  // namespace

Zengamen::Zengamen(Main& oya, int kind)
    : Clip(oya.stage(), "Zengamen"),
      adZengamen(
          oya, pageAddress(oya), HouseAdDriver::WhenStopped::DiscardPage, [this] { _complete(); },
          [this] { _error(); }),
      oya(oya),
      timer(stage().timers(), loadLimit, Timer::Repeat::Once, [this] { onTimeOut(); }),
      closing_(ad_waku.child("close_btn").on(Touch::Down, [this](const TouchEvent&) {
        call_zengamen_stop();
      })) {
  name = "ad_zengamen";
  adZengamen._set(pageArea);
  ad_waku.gotoAndStop(kind == 0 || kind == 1 ? 1 : 2);
  ad_waku.visible = false;
  park();
}

void Zengamen::_start() {
  visible = true;
  ad_waku.visible = false;
  loading.visible = true;
  oya.addChild(*this);
  // After a failure the clip is added but stays parked, and neither page nor timer starts.
  if (stat == Stat::Failed) return;

  moveTo(0, 0);
  loading.play();
  // Started before the page, so that a callback from the page finds it running and can stop it.
  timer.start();
  adZengamen._start();
}

void Zengamen::_complete() {
  timer.stop();
  stat = Stat::Shown;
  ad_waku.visible = true;
  loading.visible = false;
  loading.stop();
  oya.call_zengamen_ok();
}

void Zengamen::_error() {
  timer.stop();
  stat = Stat::Failed;
  dismiss();
  oya.call_zengamen_ng();
}

void Zengamen::onTimeOut() {
  // Once a page has been shown, later loads are no longer cut off by the limit.
  if (stat != Stat::NeverShown) return;
  // stat stays NeverShown here, so a later _start may try again.
  if (adZengamen.StartFlg()) return call_zengamen_stop();
  // Somebody else stopped it while it loaded, and has seen to the ad slots.
  stat = Stat::Failed;
  takeDown();
}

void Zengamen::call_zengamen_stop() {
  takeDown();
  oya.call_zengamen_stop();
}

// The timer runs on: if this interrupts the first load, onTimeOut later finds the page stopped and
// records a failure.
void Zengamen::dismiss() {
  adZengamen._stop();
  park();
}

void Zengamen::park() {
  moveTo(parkedHouseAd);
  loading.stop();
}

void Zengamen::takeDown() {
  dismiss();
  visible = false;
  removeFromParent();
}

}  // namespace tolvane
