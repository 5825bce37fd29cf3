#pragma once

#include <memory>
#include <string>

#include "runtime/device/WebView.h"

namespace tolvane {

class Main;

/// Whether a page's title says that it is an error page in disguise. The search for the telling
/// words begins at byte `from`.
bool failsTitleTest(const std::string& title, std::size_t from);

/// One page of the API server in a web view: what the ad slots and the house ads have in common.
class AdPage {
 public:
  enum class Status { NoPage, Loading, Good, Failed };

  /// `events.mayNavigate` only names the exceptions: the targets that always stay in the view. Any
  /// other link on the freshly loaded page opens in the browser.
  AdPage(Main& main, std::string adUrl, WebView::Events events);
  AdPage(const AdPage&) = delete;
  AdPage& operator=(const AdPage&) = delete;

  bool hasView() const { return webView != nullptr; }
  /// Does nothing when there is a view. A new one is empty and out of sight.
  void createView();
  void deleteView();

  /// Loads the page under a new cache-buster, in place of any load under way. False when the view
  /// refuses.
  bool load();
  std::string title() const { return webView->title(); }
  void markGood();
  void markFailed();
  Status status() const { return status_; }

  void show();
  /// Out of sight, with its page still loaded.
  void park();

  /// Where it is shown, in stage units.
  Rect area;

 private:
  bool onLocationChanging(const std::string& target);

  Main& main_;
  std::string adUrl;
  std::string adUrl_ram;
  WebView::Events events_;
  std::unique_ptr<WebView> webView;
  Status status_ = Status::NoPage;
  /// A page has passed the title test since the last load began.
  bool compFlg = false;
};

}  // namespace tolvane
