#pragma once

#include <memory>
#include <string>

#include "desktop/web/PageLoad.h"
#include "desktop/web/PageSheet.h"
#include "runtime/device/WebView.h"
#include "runtime/time/Timers.h"

namespace tolvane {

/// Shows HTML, CSS and pictures from http and https addresses, above all that is on the stage. It
/// runs no scripts. A page stays until the next one is there whole.
class HtmlView final : public WebView {
 public:
  HtmlView(Stage& stage, CurlHttp& http, PageRenderer& renderer, Events events);
  ~HtmlView() override;

  void setViewPort(const Rect& area) override;
  bool load(const std::string& url) override;
  std::string title() const override { return sheet_->page().title; }
  std::string location() const override { return shown_ ? shown_->url() : ""; }

 private:
  void onDrawn(const PageLoad& load, std::optional<WebPage> page);
  void fail();
  void followLink(const std::string& target);

  CurlHttp& http_;
  PageRenderer& renderer_;
  Events events_;
  std::shared_ptr<PageSheet> sheet_;
  std::unique_ptr<PageLoad> shown_;
  std::unique_ptr<PageLoad> coming_;
  Timer timeLimit_;
  Subscription linkTaps_;
};

}  // namespace tolvane
