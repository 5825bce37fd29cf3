/*
 * Wraps one web view and the state of its page. The owner creates the view, loads, waits for the
 * events and then marks the page good or failed; `load` and `title` need an existing view. Parking
 * moves the view port and leaves the page loaded.
 */
#include "services/AdPage.h"

#include <algorithm>
#include <array>

#include "runtime/Stage.h"
#include "runtime/device/Online.h"
#include "services/Addresses.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

constexpr double parkedY = -2000;

}  // namespace

bool failsTitleTest(const std::string& title, std::size_t from) {
  constexpr std::array errorWords{"404", "Not", "ページが"};
  return title.empty() || std::ranges::any_of(errorWords, [&](const char* word) {
           return title.find(word, from) != std::string::npos;
         });
}

AdPage::AdPage(Main& main, std::string adUrl, WebView::Events events)
    : main_(main), adUrl(std::move(adUrl)), events_(std::move(events)) {}

void AdPage::createView() {
  if (webView) return;
  WebView::Events events = events_;
  // Only the copy is redirected; `events_` keeps the owner's own test, which `onLocationChanging`
  // asks for exceptions.
  events.mayNavigate = [this](const std::string& target) { return onLocationChanging(target); };
  webView = main_.stage().device().online.makeWebView(main_.stage(), std::move(events));
  park();
}

void AdPage::deleteView() {
  webView.reset();
  status_ = Status::NoPage;
  compFlg = false;
}

bool AdPage::load() {
  status_ = Status::Loading;
  compFlg = false;
  // The number is joined with "&", so `adUrl` must already carry a query.
  adUrl_ram = adUrl + "&xram=" + drawXram(main_);
  return webView->load(adUrl_ram);
}

void AdPage::markGood() {
  status_ = Status::Good;
  compFlg = true;
}

void AdPage::markFailed() {
  status_ = Status::Failed;
  park();
}

void AdPage::show() {
  if (webView) webView->setViewPort(area);
}

void AdPage::park() {
  if (webView) webView->setViewPort({area.left, parkedY, area.width, area.height});
}

bool AdPage::onLocationChanging(const std::string& target) {
  // Redirects before the page is accepted, and links followed from a later page, fail this test
  // and stay in the view.
  const bool leavesFreshPage =
      compFlg && webView->location() == adUrl_ram && target != adUrl_ram && target != adUrl;
  if (!leavesFreshPage || events_.mayNavigate(target)) return true;
  MyUtil::webOpen(main_.stage().device().system, target);
  return false;
}

}  // namespace tolvane
