/*
 * Keeps one ad page loaded, placed and either shown or parked. Placing the footer, starting,
 * reactivating and the ten-second ticker can each ask for a load, and all go through `_reload`.
 * The page's events then judge the result: `onConmplete` shows a good page only while `StartFlg`
 * is set and `chudanFlg` is clear, and otherwise keeps it parked for later.
 */
#include "services/Ad.h"

#include <algorithm>
#include <cmath>

#include "runtime/Stage.h"
#include "runtime/core/Strings.h"
#include "runtime/device/Clock.h"
#include "runtime/device/System.h"
#include "services/AD_NG.h"
#include "services/Addresses.h"
#include "services/VideoRewardsPlusAdxOnly.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

using Status = AdPage::Status;

constexpr auto tickerPeriod = 10s;
/// Ticks from a failed load to the next try.
constexpr int reload_sec_ng = 10;
/// A load younger than this is left to finish.
constexpr auto loadGrace = 5s;
constexpr int footerHeight = 100;

std::string deviceQuery(const Main& main) {
  const DeviceInfo& device = main.stage().device().system.info();
  return query({{"c_h", device.screenHeight},
                {"c_w", device.screenWidth},
                {"s_h", Main::stageHeight},
                {"s_w", Main::stageWidth},
                {"d_h", main.displaynHeight},
                {"d_w", main.displayWidth},
                {"airVer", airVer(main)}});
}

}  // namespace

Ad::Ad(Main& main, const std::string& url)
    : main_(main),
      page_(main, url + "&" + deviceQuery(main),
            {.completed = [this] { onConmplete(); },
             .failed = [this] { onWebViewError(); },
             .mayNavigate = [this](const std::string& target) { return isLinkException(target); }}),
      timer(main.stage().timers(), tickerPeriod, Timer::Repeat::Forever, [this] { play_loop(); }) {
  page_.createView();
}

void Ad::_setDisplayFotter() {
  // If the visible area is 40 wider and 60 higher than the stage, the strip starts at x -20, is 40
  // wider than the stage and ends 30 below it.
  const double beside = main_.displayWidth - Main::stageWidth;
  const double below = main_.displaynHeight - Main::stageHeight;
  _set_location({-beside / 2, Main::stageHeight - footerHeight + below / 2,
                 Main::stageWidth + beside, footerHeight});
  if (needsPage() || timerCnt >= reload_sec) _reload();
}

void Ad::_setOnly(const Rect& area, int reloadPeriod) {
  reload_sec = reloadPeriod;
  _set_location(area);
}

void Ad::_set_location(const Rect& area) {
  page_.area = {std::trunc(area.left), std::trunc(area.top), std::trunc(area.width),
                std::trunc(area.height)};
  showOrPark();
}

void Ad::showOrPark() {
  const bool wanted = StartFlg && !chudanFlg;
  if (wanted && holdsGoodPage()) {
    page_.show();
  } else {
    page_.park();
  }
}

void Ad::showUnlessCovered() {
  if (isHouseAdUp()) {
    _chudan();
  } else {
    page_.show();
  }
}

void Ad::_start() {
  StartFlg = true;
  if (needsPage()) {
    page_.createView();
    _reload();
  } else if (holdsGoodPage()) {
    showUnlessCovered();
  }
  if (!std::exchange(timerFlg, true)) timer.start();
}

void Ad::_stop() {
  StartFlg = false;
  page_.park();
}

void Ad::_chudan() {
  // Deleting the view sets the status to NoPage, so the next `_start` or `_onActive` loads afresh.
  // Without the reset of `load_time`, the grace period could hold that load back.
  if (main_.videoRewards->fukki_no_ad()) {
    page_.deleteView();
    load_time.reset();
  }
  page_.park();
  chudanFlg = timerFlg;
}

void Ad::_onActive() {
  chudanFlg = false;
  page_.createView();
  showOrPark();
  if (StartFlg && needsPage()) _reload();
  if (timerFlg && !timer.running()) timer.start();
}

bool Ad::needsPage() const {
  return page_.status() == Status::NoPage || page_.status() == Status::Failed;
}

bool Ad::isHouseAdUp() const {
  return main_.ad_jisha_zengamen_check() || main_.ad_jisha_wall_check();
}

/// Until there is a list, every link is an exception.
bool Ad::isLinkException(const std::string& target) const {
  const auto list = main_.adNG->get_ng_list();
  return list.empty() || std::ranges::any_of(list, [&](const std::string& entry) {
           const std::string fragment = MyUtil::trim(entry);
           // An empty fragment is found in every address, so a blank line in the list would
           // otherwise make each link an exception.
           return !fragment.empty() && contains(target, fragment);
         });
}

void Ad::_reload() {
  // The count restarts even when the next check refuses the load, so the ticker waits a full
  // period before it asks again.
  timerCnt = 0;
  const Duration now = main_.stage().device().clock.running();
  if (!page_.hasView() || (load_time && now - *load_time < loadGrace)) return;
  load_time = now;
  if (!page_.load()) page_.markFailed();
}

void Ad::onConmplete() {
  load_time.reset();
  const std::string title = page_.title();
  // A load sets the status to Loading, so Good here means that the page was accepted earlier; a
  // blank title then does not count against it.
  if (holdsGoodPage() && title.empty()) return;
  if (page_.status() == Status::Failed || failsTitleTest(title, 0)) return page_.markFailed();

  page_.markGood();
  if (!StartFlg || chudanFlg) return page_.park();
  showUnlessCovered();
}

void Ad::onWebViewError() {
  load_time.reset();
  // An error that arrives after the page was accepted does not take it down.
  if (!holdsGoodPage()) page_.markFailed();
}

void Ad::play_loop() {
  if (main_.chudanFlg) return timer.stop();
  ++timerCnt;
  // A failed page is retried after 10 ticks, or 100 seconds, even while the slot is stopped.
  // Otherwise the slot must be started, and the default of 60 ticks makes ten minutes.
  const bool due = page_.status() == Status::Failed ? timerCnt >= reload_sec_ng
                                                    : StartFlg && timerCnt >= reload_sec;
  if (due && page_.hasView()) _reload();
}

}  // namespace tolvane
