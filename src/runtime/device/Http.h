#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tolvane {

/// A request under way. Destroying it cancels the request, and no outcome follows.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
};

class Http {
 public:
  /// The body of the answer, or nothing after any failure. A status of 400 or more is a failure.
  using Outcome = std::optional<std::string>;

  virtual ~Http() = default;

  /// Never blocks. `done` is called once, between frames and never from inside this call; it may
  /// destroy the request.
  [[nodiscard]] virtual std::unique_ptr<HttpRequest> get(
      const std::string& url, std::function<void(const Outcome&)> done) = 0;
};

}  // namespace tolvane
