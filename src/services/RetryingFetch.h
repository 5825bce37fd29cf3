#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/device/Http.h"
#include "runtime/time/Timers.h"

namespace tolvane {

class Main;

/// Asks for one address at once, and again on a 15-second beat until an answer is accepted.
class RetryingFetch {
 public:
  /// False makes the answer count as a failed attempt.
  using Accept = std::function<bool(const std::string& body)>;

  /// `url` ends in the cache-buster's "xram=", which each attempt completes.
  RetryingFetch(Main& main, std::string url, Accept accept);

  /// Takes up the retries that a failure during a suspension set aside.
  void _fukki();

 private:
  enum class State { Pending, Waiting, SetAside, Done };

  void check_start();
  void finishAttempt(const Http::Outcome& answer);
  /// No answer in time: a late one is dropped.
  void _abortLoading() { finishAttempt(std::nullopt); }
  void awaitRetry();

  Main& main_;
  std::string url_;
  Accept accept_;
  State state_ = State::Pending;
  std::unique_ptr<HttpRequest> request_;
  Timer timeout_timer;
  Timer send_timer;
};

}  // namespace tolvane
