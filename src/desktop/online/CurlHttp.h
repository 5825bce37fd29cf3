#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/Polled.h"
#include "runtime/core/Signal.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Http.h"

namespace tolvane {

/// HTTP and HTTPS through libcurl, worked a little at each poll so that no frame waits for it.
/// Whatever a server does, a request ends within 15 seconds and a few megabytes.
class CurlHttp final : public Http, public Polled {
 public:
  struct Response {
    std::string body;
    /// Where the redirects led.
    std::string url;
  };
  using Done = std::function<void(const std::optional<Response>&)>;

  explicit CurlHttp(const Clock& clock);
  ~CurlHttp() override;

  std::unique_ptr<HttpRequest> get(const std::string& url,
                                   std::function<void(const Outcome&)> done) override;
  [[nodiscard]] std::unique_ptr<HttpRequest> fetch(const std::string& url, Done done);

  void poll() override;
  std::optional<Duration> nextPoll() const override;

  /// From now on the network is only worked by `settle`, so that real time cannot leak into a run
  /// on a manual clock. A request without a host still fails at the next poll.
  void workOnlyWhenSettling() { polling_ = false; }
  /// Waits, in real time and not beyond `deadline`, until no request is under way. The outcomes are
  /// delivered in the order of their requests.
  void settle(std::chrono::steady_clock::time_point deadline);

  Signal<const std::string&> requested;

 private:
  class Transfer;

  void work();
  void deliver();
  bool anyOnTheWire() const;

  const Clock& clock_;
  std::unique_ptr<void, void (*)(void*)> multi_;
  /// Oldest first. Each enters and leaves by itself.
  std::vector<Transfer*> transfers_;
  Duration lastPoll_{};
  bool polling_ = true;
};

}  // namespace tolvane
