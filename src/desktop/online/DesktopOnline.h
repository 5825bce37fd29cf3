#pragma once

#include "desktop/online/CurlHttp.h"
#include "desktop/online/TestAds.h"
#include "desktop/web/PageRenderer.h"
#include "runtime/device/Online.h"

namespace tolvane {

/// Hands out a made-up device token. No notification ever comes.
class SimulatedNotifications final : public RemoteNotifications {
 public:
  bool isSupported() const override { return true; }
  Subscription subscribe(Stage& stage, std::function<void(const std::string&)> onToken) override;
};

class MissingShareSheet final : public ShareSheet {
 public:
  bool isSupported() const override { return false; }
  void postToTwitter(const std::string& message, const std::string& link) override;
};

/// Real HTTP and web views, and stand-ins for the services that only a phone has.
class DesktopOnline final : public Online, public Polled {
 public:
  explicit DesktopOnline(const Clock& clock) : http_(clock), pages_(clock) {}

  CurlHttp& http() override { return http_; }
  std::unique_ptr<WebView> makeWebView(Stage& stage, WebView::Events events) override;
  AdExtension& ads() override { return ads_; }
  RemoteNotifications& notifications() override { return notifications_; }
  ShareSheet& shareSheet() override { return shareSheet_; }

  void poll() override;
  std::optional<Duration> nextPoll() const override;
  /// As for `CurlHttp`, but with the pages that are being drawn.
  void workOnlyWhenSettling();
  void settle(std::chrono::milliseconds limit);

 private:
  CurlHttp http_;
  PageRenderer pages_;
  TestAds ads_;
  SimulatedNotifications notifications_;
  MissingShareSheet shareSheet_;
};

}  // namespace tolvane
