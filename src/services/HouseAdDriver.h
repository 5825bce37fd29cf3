#pragma once

#include <functional>
#include <string>

#include "services/AdPage.h"

namespace tolvane {

/// Where the overlay of a house ad waits while it is not up.
inline constexpr Point parkedHouseAd{-3000, -3000};

/// Loads and judges the page of one of the maker's own ads, and tells the overlay around it.
class HouseAdDriver {
 public:
  enum class WhenStopped { DiscardPage, KeepPage };

  HouseAdDriver(Main& main, std::string url, WhenStopped whenStopped,
                std::function<void()> complete, std::function<void()> error);

  void _set(const Rect& area) { page_.area = area; }
  /// Shows the page that was kept, or else requests it.
  void _start();
  void _stop();
  void _deleteWebView() { page_.deleteView(); }

  /// True from `_start` until `_stop`.
  bool StartFlg() const { return started_; }

 private:
  void onLoaded();
  void show();
  void fail();

  AdPage page_;
  WhenStopped whenStopped_;
  std::function<void()> complete_;
  std::function<void()> error_;
  bool started_ = false;
};

}  // namespace tolvane
