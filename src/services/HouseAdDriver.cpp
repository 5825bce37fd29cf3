/*
 * Takes a page from request to verdict and reports the outcome through two callbacks. `_start`
 * shows a good page at once or begins a load that ends in `onLoaded` or `fail`; the callbacks run
 * from `show` and `fail`.
 */
#include "services/HouseAdDriver.h"

#include "shell/Main.h"

namespace tolvane {
namespace {

/// The maker's pages have always been searched from their second character on.
constexpr std::size_t searchedFrom = 1;

bool leadsToAdNetwork(const std::string& target, const std::string& hostFragment) {
  // An empty fragment would match nearly any address. A fragment that occurs only at index 0 is
  // not found.
  return !hostFragment.empty() && target.find(hostFragment, searchedFrom) != std::string::npos;
}

}  // namespace

HouseAdDriver::HouseAdDriver(Main& main, std::string url, WhenStopped whenStopped,
                             std::function<void()> complete, std::function<void()> error)
    : page_(main, std::move(url),
            {.completed = [this] { onLoaded(); },
             .failed = [this] { fail(); },
             .mayNavigate =
                 [&main](const std::string& target) {
                   return leadsToAdNetwork(target, main.ad_host_fragment);
                 }}),
      whenStopped_(whenStopped),
      complete_(std::move(complete)),
      error_(std::move(error)) {}

void HouseAdDriver::_start() {
  started_ = true;
  page_.createView();
  if (page_.status() == AdPage::Status::Good) {
    show();
  } else if (!page_.load()) {
    fail();
  }
}

void HouseAdDriver::_stop() {
  started_ = false;
  if (whenStopped_ == WhenStopped::KeepPage) {
    page_.park();
  } else {
    page_.deleteView();
  }
}

void HouseAdDriver::onLoaded() {
  if (failsTitleTest(page_.title(), searchedFrom)) return fail();
  page_.markGood();
  // If `_stop` came first, a kept page is still marked good but stays parked, and the next
  // `_start` shows it without a request.
  if (started_) show();
}

void HouseAdDriver::show() {
  page_.show();
  complete_();
}

void HouseAdDriver::fail() {
  page_.markFailed();
  error_();
}

}  // namespace tolvane
