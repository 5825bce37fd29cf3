#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "desktop/online/CurlHttp.h"
#include "desktop/web/PageRenderer.h"

namespace tolvane {

/// One page on its way from a server to a picture. The renderer says which style sheets and
/// pictures it lacks; they are fetched, and it is asked again.
class PageLoad {
 public:
  /// Gets nothing after a failure, and may destroy the load.
  using Done = std::function<void(const PageLoad&, std::optional<WebPage>)>;

  PageLoad(CurlHttp& http, PageRenderer& renderer, const std::string& url, const Rect& view,
           Done done);
  PageLoad(const PageLoad&) = delete;
  PageLoad& operator=(const PageLoad&) = delete;

  /// Where the redirects led.
  const std::string& url() const { return source_.url; }
  /// If the view has a new size, draws the page anew from what was fetched, and says so to `done`.
  void fit(const Rect& view);

 private:
  void render();
  void onRendered(std::optional<WebPage> page);
  void fetchResources();
  void finish(std::optional<WebPage> page) const;

  CurlHttp& http_;
  PageRenderer& renderer_;
  Done done_;
  PageSource source_;
  std::deque<std::string> wanted_;
  std::map<std::string, std::unique_ptr<HttpRequest>> requests_;
  Subscription rendering_;
  std::size_t resourceBytes_ = 0;
  int rounds_ = 0;
};

}  // namespace tolvane
