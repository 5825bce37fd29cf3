#include "desktop/online/DesktopOnline.h"

#include <stdexcept>

#include "desktop/web/HtmlView.h"
#include "runtime/Stage.h"

namespace tolvane {
namespace {

constexpr auto tokenDelay = 500ms;
constexpr int tokenDigits = 64;

std::string makeToken(Random& random) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string token(tokenDigits, '0');
  // Each token takes 64 draws from the stage's random numbers.
  for (char& digit : token) digit = digits[random.below(digits.size())];
  return token;
}

}  // namespace

Subscription SimulatedNotifications::subscribe(Stage& stage,
                                               std::function<void(const std::string&)> onToken) {
  // Only the returned subscription holds the timer on to its end. The stage is captured by
  // reference and has to outlive it.
  auto arrival = std::make_shared<Timer>(
      stage.timers(), tokenDelay, Timer::Repeat::Once,
      [&stage, onToken = std::move(onToken)] { onToken(makeToken(stage.random())); });
  arrival->start();
  return Subscription(std::move(arrival));
}

void MissingShareSheet::postToTwitter(const std::string& /*message*/, const std::string& /*link*/) {
  // Reached only by a caller that ignores `isSupported`, which is false here.
  throw std::runtime_error("this device has no share sheet");
}

std::unique_ptr<WebView> DesktopOnline::makeWebView(Stage& stage, WebView::Events events) {
  return std::make_unique<HtmlView>(stage, http_, pages_, std::move(events));
}

void DesktopOnline::poll() {
  http_.poll();
  pages_.poll();
}

std::optional<Duration> DesktopOnline::nextPoll() const {
  return earliest(http_.nextPoll(), pages_.nextPoll());
}

void DesktopOnline::workOnlyWhenSettling() {
  http_.workOnlyWhenSettling();
  pages_.workOnlyWhenSettling();
}

void DesktopOnline::settle(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Pages and requests can lead to one another, so the network is settled again after each page,
  // until `settleOne` returns false. All rounds share one deadline: `limit` bounds the whole wait,
  // not each round.
  do {
    http_.settle(deadline);
  } while (pages_.settleOne(deadline));
}

}  // namespace tolvane
