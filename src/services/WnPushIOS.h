#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/device/Http.h"

namespace tolvane {

class Main;

/// "production" or "development" as the app's descriptor says, or empty when it names neither.
std::string_view pushEnvironment(std::string descriptor);

/// Subscribes to remote notifications and reports each device token to the push server. The token
/// comes later, so this has to be kept.
class WnPushIOS {
 public:
  explicit WnPushIOS(Main& main);

  /// At most once a minute.
  void _regist();

 private:
  void report(const std::string& token);

  Main& main_;
  std::string_view apn_div;
  std::chrono::seconds regDate{};
  Subscription tokens_;
  std::vector<std::unique_ptr<HttpRequest>> reports_;
};

}  // namespace tolvane
