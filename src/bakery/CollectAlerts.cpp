/*
 * Shows one alert at a time and starts the next when the last has gone. The entry on show stays in
 * the queue until then, so a queue that is not empty means that the view is in use.
 */
#include "bakery/CollectAlerts.h"

#include <utility>

#include "runtime/display/TextField.h"
#include "shell/ui/Wording.h"

namespace tolvane {
namespace {

constexpr auto readingTime = 3s;

}  // namespace

CollectAlerts::CollectAlerts(Clip& view, std::function<void()> onClosed)
    : view_(view), onClosed_(std::move(onClosed)) {
  view_.visible = false;
}

void CollectAlerts::queue(int kind, int count) {
  alertQueue.push_back({kind, count});
  if (alertQueue.size() == 1) showHead();
}

void CollectAlerts::showHead() {
  const auto [kind, count] = alertQueue.front();
  view_.visible = true;
  view_.child("breadList").gotoAndStop(kind);
  view_.child<TextField>("alertText").setText(piecesText(count) + "\n増えました");

  const Motion stamp = to(view_).scale(1).from(1.5).in(200ms).ease(backOut);
  view_.animate(stamp);
  // Counted from the start of the 200 ms stamp: the alert rests for 2.8 s and is gone after 3.2 s.
  view_.after(readingTime,
              [this, stamp] { view_.animate(stamp.reversed().then([this] { finishHead(); })); });
}

void CollectAlerts::finishHead() {
  alertQueue.pop_front();
  view_.visible = false;
  if (!alertQueue.empty()) showHead();
  // Called after each alert, when the next one, if any, is already up.
  onClosed_();
}

}  // namespace tolvane
