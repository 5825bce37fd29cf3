#pragma once

#include <memory>
#include <string>

#include "desktop/online/CurlHttp.h"
#include "runtime/device/WebView.h"

namespace tolvane {

class Stage;

/// Requests pages, but cannot show one yet: every load ends as a failure.
class HtmlView final : public WebView {
 public:
  HtmlView(Stage& /*stage*/, CurlHttp& http, Events events)
      : http_(http), events_(std::move(events)) {}

  void setViewPort(const Rect& /*area*/) override {}
  bool load(const std::string& url) override {
    request_ = http_.fetch(url, [failed = events_.failed](const auto&) { failed(); });
    return true;
  }
  std::string title() const override { return ""; }
  std::string location() const override { return ""; }

 private:
  CurlHttp& http_;
  Events events_;
  std::unique_ptr<HttpRequest> request_;
};

}  // namespace tolvane
