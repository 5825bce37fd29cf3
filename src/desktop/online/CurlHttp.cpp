/*
 * Runs HTTP requests on one libcurl multi handle. `fetch` makes a `Transfer`, which enters itself
 * in `transfers_` and joins the multi handle; `work` moves the bytes and marks what has ended, and
 * `deliver` then calls the callers back. These steps are separate so that no caller's code runs
 * while libcurl's messages are being read. The caller owns the request, and destroying it early
 * cancels it without a call. Requests must go before their `CurlHttp`, since their destructors use
 * its list and its multi handle.
 */
#include "desktop/online/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "runtime/core/Url.h"

namespace tolvane {
namespace {

constexpr std::size_t largestBody = std::size_t{4} << 20;
constexpr long mostRedirects = 8;
constexpr std::chrono::milliseconds longestTransfer = 15s;
constexpr std::chrono::milliseconds pollPeriod = 10ms;

/// libcurl would take the first word of the path for the host of "http:///path".
bool namesWebHost(std::string_view url) {
  if (!isWebAddress(url)) return false;
  // After the slashes, "host/path" names a host, while "/path" or nothing at all does not.
  const std::string_view rest = url.substr(url.find("//") + 2);
  return !rest.empty() && !rest.starts_with('/');
}

}  // namespace

// On the wire while `easy_` is set, then ended but still listed, and off the list once delivered.
// An empty `response_` at delivery means failure.
class CurlHttp::Transfer final : public HttpRequest {
 public:
  // Joins the list even if nothing is started. A request without a host thus counts as ended at
  // once, and fails through `done` at a later `deliver`, not inside the constructor.
  Transfer(CurlHttp& http, const std::string& url, Done done)
      : http_(http), done_(std::move(done)) {
    http_.transfers_.push_back(this);
    if (namesWebHost(url)) start(url);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() override {
    hangUp();
    std::erase(http_.transfers_, this);
  }

  bool onTheWire() const { return easy_ != nullptr; }
  bool uses(const CURL* easy) const { return easy_.get() == easy; }

  void end(CURLcode result) {
    const char* url = nullptr;
    // This address belongs to the easy handle, so it is copied into the response before `hangUp`
    // frees the handle.
    curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
    if (result == CURLE_OK && url) response_ = {std::move(body_), url};
    hangUp();
  }

  /// The call may destroy this transfer.
  void deliver() {
    // Off the list first, so that it cannot be delivered twice. The function and the response are
    // moved into temporaries, which last until the call returns even if this object does not.
    std::erase(http_.transfers_, this);
    std::exchange(done_, {})(std::exchange(response_, {}));
  }

 private:
  void start(const std::string& url) {
    easy_.reset(curl_easy_init());
    const auto set = [this](CURLoption option, auto value) {
      curl_easy_setopt(easy_.get(), option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(longestTransfer.count()));
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, cancelling waits for a name look-up that is still running.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, &body_);
    // Without its easy handle a refused transfer counts as ended, and is delivered as a failure.
    if (curl_multi_add_handle(http_.multi_.get(), easy_.get()) != CURLM_OK) easy_.reset();
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // The error makes libcurl give the transfer up. A body of exactly 4,194,304 bytes still
    // passes; one byte more fails.
    if (body.size() + count > largestBody) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  // An easy handle must leave the multi handle before it is cleaned up. Calling this again does
  // nothing, so the destructor can follow `end`.
  void hangUp() {
    if (easy_) curl_multi_remove_handle(http_.multi_.get(), easy_.get());
    easy_.reset();
  }

  CurlHttp& http_;
  Done done_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, &curl_easy_cleanup};
  std::string body_;
  std::optional<Response> response_;
};

CurlHttp::CurlHttp(const Clock& clock)
    : clock_(clock), multi_(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<HttpRequest> CurlHttp::get(const std::string& url,
                                           std::function<void(const Outcome&)> done) {
  return fetch(url, [done = std::move(done)](const std::optional<Response>& response) {
    done(response ? Outcome(response->body) : std::nullopt);
  });
}

std::unique_ptr<HttpRequest> CurlHttp::fetch(const std::string& url, Done done) {
  requested.emit(url);
  return std::make_unique<Transfer>(*this, url, std::move(done));
}

// Delivers even when the network is left to `settle`, for the requests that ended without ever
// starting.
void CurlHttp::poll() {
  lastPoll_ = clock_.running();
  if (polling_ && anyOnTheWire()) work();
  deliver();
}

std::optional<Duration> CurlHttp::nextPoll() const {
  // An ended transfer needs a poll to be delivered, whether or not polls work the network. With
  // nothing listed there is no next poll.
  const bool anyEnded = !std::ranges::all_of(transfers_, &Transfer::onTheWire);
  if (anyEnded || (polling_ && !transfers_.empty())) return lastPoll_ + pollPeriod;
  return std::nullopt;
}

void CurlHttp::settle(std::chrono::steady_clock::time_point deadline) {
  using RealClock = std::chrono::steady_clock;
  // An outcome may start further requests, as a page does for its pictures.
  while (!transfers_.empty() && RealClock::now() < deadline) {
    // Works the network whatever `polling_` says. Each wait lasts 10 ms at most, so the deadline
    // is looked at often.
    for (work(); anyOnTheWire() && RealClock::now() < deadline; work()) {
      curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(pollPeriod.count()), nullptr);
    }
    // Past the deadline this still delivers what has ended; the rest stays listed.
    deliver();
  }
}

void CurlHttp::work() {
  int remaining = 0;
  curl_multi_perform(multi_.get(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
    const auto ended = std::ranges::find_if(
        transfers_, [&](const Transfer* transfer) { return transfer->uses(message->easy_handle); });
    // The result is passed by value, because `end` removes the handle and `message` is not valid
    // after that.
    if (ended != transfers_.end()) (*ended)->end(message->data.result);
  }
}

void CurlHttp::deliver() {
  // Searched anew each time, since an outcome may cancel or start other requests; those that it
  // starts wait for the next round.
  for (auto due = transfers_.size(); due > 0; --due) {
    const auto ended = std::ranges::find_if_not(transfers_, &Transfer::onTheWire);
    if (ended == transfers_.end()) return;
    (*ended)->deliver();
  }
}

bool CurlHttp::anyOnTheWire() const {
  return std::ranges::any_of(transfers_, &Transfer::onTheWire);
}

}  // namespace tolvane
