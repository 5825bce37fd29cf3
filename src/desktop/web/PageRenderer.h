#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/Polled.h"
#include "desktop/web/WebPage.h"
#include "runtime/core/Signal.h"
#include "runtime/device/Clock.h"

namespace tolvane {

/// Has pages drawn by `tolvane-webpage`, one process a page. A few hundred bytes of HTML can make a
/// layout engine recurse without end or take all memory; there, that costs only the page.
class PageRenderer final : public Polled {
 public:
  using Done = std::function<void(std::optional<WebPage>)>;

  explicit PageRenderer(const Clock& clock) : clock_(clock) {}

  /// Never blocks. `done` is called once, between frames, unless the subscription is gone by then.
  Subscription render(PageSource source, Done done);

  void poll() override;
  std::optional<Duration> nextPoll() const override;

  /// As for `CurlHttp`.
  void workOnlyWhenSettling() { polling_ = false; }
  /// Waits for the oldest page under way and delivers it; false when none came by `deadline`.
  bool settleOne(std::chrono::steady_clock::time_point deadline);

 private:
  class Job;

  const Clock& clock_;
  /// Oldest first. Each enters and leaves by itself.
  std::vector<Job*> jobs_;
  Duration lastPoll_{};
  bool polling_ = true;
};

}  // namespace tolvane
