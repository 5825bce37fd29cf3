/*
 * Runs one HTTP request through repeated attempts. Each attempt ends in finishAttempt, whether by
 * an answer or by the ten-second limit, and is then done, waiting or set aside. One repeating
 * timer restarts only an attempt that is waiting.
 */
#include "services/RetryingFetch.h"

#include "runtime/Stage.h"
#include "runtime/device/Online.h"
#include "services/Addresses.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr auto attemptLimit = 10s;
constexpr auto retryBeat = 15s;

}  // namespace

RetryingFetch::RetryingFetch(Main& main, std::string url, Accept accept)
    : main_(main),
      url_(std::move(url)),
      accept_(std::move(accept)),
      timeout_timer(main.stage().timers(), attemptLimit, Timer::Repeat::Once,
                    [this] { _abortLoading(); }),
      send_timer(main.stage().timers(), retryBeat, Timer::Repeat::Forever, [this] {
        if (state_ == State::Waiting) check_start();
      }) {
  check_start();
}

void RetryingFetch::_fukki() {
  if (state_ == State::SetAside) awaitRetry();
}

void RetryingFetch::check_start() {
  state_ = State::Pending;
  request_ = main_.stage().device().online.http().get(
      url_ + drawXram(main_), [this](const Http::Outcome& answer) { finishAttempt(answer); });
  timeout_timer.start();
}

void RetryingFetch::finishAttempt(const Http::Outcome& answer) {
  timeout_timer.stop();
  if (answer && accept_(*answer)) {
    state_ = State::Done;
    send_timer.stop();
  } else if (main_.chudanFlg) {
    state_ = State::SetAside;
  } else {
    awaitRetry();
  }
  // Letting go of the request is what keeps a late answer out after a time-out.
  request_.reset();
}

void RetryingFetch::awaitRetry() {
  state_ = State::Waiting;
  // A running beat keeps its phase: an attempt begun on a beat that times out after 10 s is
  // repeated 5 s later.
  if (!send_timer.running()) send_timer.start();
}

}  // namespace tolvane
