#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Signal.h"
#include "runtime/device/AdExtension.h"
#include "runtime/device/Http.h"
#include "runtime/device/WebView.h"

namespace tolvane {

class RemoteNotifications {
 public:
  virtual ~RemoteNotifications() = default;

  /// Whether the device offers any style of notification.
  virtual bool isSupported() const = 0;
  /// Device tokens come later, between frames, for as long as the subscription is kept.
  virtual Subscription subscribe(Stage& stage,
                                 std::function<void(const std::string& token)> onToken) = 0;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual bool isSupported() const = 0;
  /// Opens a fresh sheet holding just this message and link. May throw a `std::exception`.
  virtual void postToTwitter(const std::string& message, const std::string& link) = 0;
};

/// Everything by which the game reaches beyond the device.
class Online {
 public:
  virtual ~Online() = default;

  virtual Http& http() = 0;
  virtual std::unique_ptr<WebView> makeWebView(Stage& stage, WebView::Events events) = 0;
  virtual AdExtension& ads() = 0;
  virtual RemoteNotifications& notifications() = 0;
  virtual ShareSheet& shareSheet() = 0;
};

}  // namespace tolvane
