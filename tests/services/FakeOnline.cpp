/*
 * Takes the place of the network and of the platform's web, advertising, push and sharing
 * services, so that tests decide when and how each of them replies. Every address asked for goes
 * into one list, which count() searches. Requests and web views enter themselves with their
 * FakeOnline and leave when destroyed, so it has to outlive them.
 */
#include "FakeOnline.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Strings.h"

namespace tolvane {

struct FakeOnline::Request final : HttpRequest {
  Request(FakeOnline& online, std::string url, std::function<void(const Outcome&)> done)
      : online(online), url(std::move(url)), done(std::move(done)) {
    online.open_.push_back(this);
  }
  // Destroying a request cancels it, since answer() can no longer find it. After an answer the
  // entry is already gone and this does nothing.
  ~Request() override { online.open_.remove(this); }

  FakeOnline& online;
  std::string url;
  std::function<void(const Outcome&)> done;
};

FakeOnline::View::View(FakeOnline& online, Events events)
    : online(online), events(std::move(events)) {}

FakeOnline::View::~View() {
  online.views_.erase(this);
}

bool FakeOnline::View::load(const std::string& url) {
  online.asked.push_back(url);
  // The map keeps the address that was loaded while click() changes only the view's own, so view()
  // finds it by the loaded address even after a click. A refused load is recorded too.
  online.views_[this] = address = url;
  return !online.viewsRefuse;
}

void FakeOnline::View::complete(const std::string& title) {
  pageTitle = title;
  // Calls a copy, because the callback may destroy this view and its events with it.
  std::function(events.completed)();
}

bool FakeOnline::View::click(const std::string& target) {
  if (!events.mayNavigate(target)) return false;
  address = target;
  return true;
}

int FakeOnline::count(std::string_view part) const {
  return static_cast<int>(
      std::ranges::count_if(asked, [&](const std::string& url) { return contains(url, part); }));
}

bool FakeOnline::answer(std::string_view part, const Outcome& outcome) {
  const auto found = std::ranges::find_if(
      open_, [&](const Request* request) { return contains(request->url, part); });
  if (found == open_.end()) return false;
  // The callback is copied and the entry removed before the call, since the callback may destroy
  // the request or open another. Of several matches the first one opened is answered.
  const auto done = (*found)->done;
  open_.erase(found);
  done(outcome);
  return true;
}

// The part should fit a single view, as the views are not kept in the order of loading.
FakeOnline::View* FakeOnline::view(std::string_view part) {
  for (const auto& [view, url] : views_) {
    if (contains(url, part)) return view;
  }
  return nullptr;
}

std::unique_ptr<WebView> FakeOnline::makeWebView(Stage& /*stage*/, WebView::Events events) {
  return std::make_unique<View>(*this, std::move(events));
}

std::unique_ptr<HttpRequest> FakeOnline::get(const std::string& url,
                                             std::function<void(const Outcome&)> done) {
  asked.push_back(url);
  return std::make_unique<Request>(*this, url, std::move(done));
}

void FakeOnline::initialise(const std::string& key) {
  if (key == keyThatThrows) throw std::runtime_error("bad key");
}

std::unique_ptr<InterstitialAd> FakeOnline::makeInterstitial(
    Stage& /*stage*/, const std::string& unitId,
    std::function<void(InterstitialAd::Event)> onEvent) {
  auto ad = std::make_unique<Interstitial>();
  ad->send = std::move(onEvent);
  // Only a bare pointer is kept here. The caller owns the ad, so the entry may be used only while
  // that ad lives, and a later ad with the same unit replaces it.
  interstitials[unitId] = ad.get();
  return ad;
}

Subscription FakeOnline::subscribe(Stage& /*stage*/,
                                   std::function<void(const std::string&)> onToken) {
  return token.listen(std::move(onToken));
}

void FakeOnline::postToTwitter(const std::string& message, const std::string& link) {
  // Throws before anything is noted, so a failed share leaves no post behind.
  if (shareSheetThrows) throw std::runtime_error("no account");
  posts.emplace_back(message, link);
}

}  // namespace tolvane
