// The side of `Main` that faces the ads, the maker's servers and the browser.

#include "services/AD_NG.h"
#include "services/Ad.h"
#include "services/Addresses.h"
#include "services/Appjisha.h"
#include "services/MyDB.h"
#include "services/MyMovie.h"
#include "services/VideoRewardsPlusAdxOnly.h"
#include "services/WnPushIOS.h"
#include "services/Zengamen.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {

// The slots made here are later used without a null check, by `ad_chudan_all` and `ad_active_all`
// among others, so they must exist before a suspension or a scene change can happen.
void Main::createServices() {
  constexpr int zengamenKind = 1;
  myMovie = std::make_shared<MyMovie>();
  myDB_ = std::make_shared<MyDB>();
  adNG = std::make_shared<AD_NG>(*this);
  videoRewards = std::make_shared<VideoRewardsPlusAdxOnly>(*this);
  ad_zengamen = std::make_shared<Zengamen>(*this, zengamenKind);
  ad_appJisha = std::make_shared<Appjisha>(*this);
  addChild(ad_appJisha);

  const std::string app = query({{"app_id", appID}, {"v_no", vNo}});
  const std::string rectangle = apiAddress("/ad/tolvane/tolvane_600_500.php?" + app);
  ad_fotter = std::make_shared<Ad>(*this, apiAddress("/ad/tolvane/tolvane_fotter.php?" + app));
  ad_fotter->_setDisplayFotter();
  ad_600_500 = std::make_shared<Ad>(*this, rectangle);
  // `rectangle` already ends in a query, so the width joins it with `&`.
  ad_450_375 = std::make_shared<Ad>(*this, rectangle + "&width=450");
  ad_300_250 = std::make_shared<Ad>(*this, rectangle + "&width=300");
}

// The count goes up even when `op` is not set, so a first title without it uses up the chance for
// the full-screen ad until `startOver` sets the count back to 0. The install call is repeated on
// later titles for as long as `install` stays 0.
void Main::greetTitle() {
  if (infoDialogFlg++ == 0 && so.data.op) ad_zengamen->_start();
  if (so.data.install == 0) myDB_->_install(*this);
}

// Holds back while the game is suspended, as `resume` deals with the slots itself, and under an
// overlay, whose stop call such as `call_zengamen_stop` leads to `ad_active_all`.
void Main::wakeLeftAdSlots() {
  const bool covered = ad_jisha_wall_check() || ad_jisha_zengamen_check();
  if (adSlotsLeftSuspended && !chudanFlg && !covered) ad_active_all();
}

std::string Main::apiAddress(std::string_view path) const {
  return "http://" + domain + std::string(path);
}

void Main::_review() {
  MyUtil::webOpen(stage().device().system,
                  apiAddress("/api_v1/review.php?" + query({{"app_id", appID}})));
}

void Main::_tw(std::string_view in_msg) {
  const std::string values = query({{"app_id", appID}, {"tw_ins", tw_ins}, {"in_msg", in_msg}});
  MyUtil::webOpen(stage().device().system, apiAddress("/api_v1/tw_ver2.php?" + values));
}

// Registration is for iOS, but both flags are set and saved on every platform.
void Main::initLocalPush() {
  if (isIOS()) {
    push_ = std::make_shared<WnPushIOS>(*this);
    push_->_regist();
  }
  so.data.pushFlg = so.data.pushNg = true;
  so.flush();
}

void Main::ad_chudan_all() {
  for (const auto& slot : {ad_fotter, ad_600_500, ad_450_375, ad_300_250}) slot->_chudan();
}

// Clearing the flag on this shared path keeps `wakeLeftAdSlots` from waking the slots a second
// time.
void Main::ad_active_all() {
  adSlotsLeftSuspended = false;
  for (const auto& slot : {ad_fotter, ad_600_500, ad_450_375, ad_300_250}) slot->_onActive();
}

bool Main::ad_jisha_zengamen_check() const {
  return ad_zengamen->adZengamen.StartFlg();
}

bool Main::ad_jisha_wall_check() const {
  return ad_appJisha->adZengamen.StartFlg();
}

void Main::dismissOverlayAds() {
  ad_zengamen->dismiss();
  ad_appJisha->dismiss();
}

bool Main::sinsaCheck() {
  if (ad_fotter->holdsGoodPage()) checkOKFlg = true;
  return checkOKFlg;
}

}  // namespace tolvane
