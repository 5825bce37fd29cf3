#pragma once

#include <optional>
#include <string>

#include "runtime/time/Timers.h"
#include "services/AdPage.h"

namespace tolvane {

/// A slot that shows an ad page while a scene wants it and the page is good, and reloads it now
/// and then. Its failures only ever show as an empty slot.
class Ad {
 public:
  /// `url` is the page's address with its fixed query.
  Ad(Main& main, const std::string& url);

  /// Places it along the bottom of the visible area and starts loading, still hidden.
  void _setDisplayFotter();
  /// Places it without loading. The period counts ticks of ten seconds.
  void _setOnly(const Rect& area, int reloadPeriod);

  void _start();
  void _stop();
  void _chudan();
  void _onActive();

  bool holdsGoodPage() const { return page_.status() == AdPage::Status::Good; }

 private:
  bool needsPage() const;
  bool isHouseAdUp() const;
  bool isLinkException(const std::string& target) const;
  void _set_location(const Rect& area);
  void showOrPark();
  /// It gives way to a house ad.
  void showUnlessCovered();
  void _reload();
  void onConmplete();
  void onWebViewError();
  void play_loop();

  Main& main_;
  AdPage page_;
  Timer timer;
  /// A scene wants it.
  bool StartFlg = false;
  bool chudanFlg = false;
  /// The ticker has been started once.
  bool timerFlg = false;
  /// Ticks since the last reload, and how many make a period.
  int timerCnt = 0;
  int reload_sec = 60;
  /// When the load under way began.
  std::optional<Duration> load_time;
};

}  // namespace tolvane
