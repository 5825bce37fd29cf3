#pragma once

#include <list>
#include <map>
#include <vector>

#include "runtime/device/Online.h"

namespace tolvane {

/// A world outside in which nothing happens until the test makes it happen.
class FakeOnline final : public Online, Http, AdExtension, RemoteNotifications, ShareSheet {
 public:
  struct View final : WebView {
    View(FakeOnline& online, Events events);
    ~View() override;

    void setViewPort(const Rect& area) override { port = area; }
    bool load(const std::string& url) override;
    std::string title() const override { return pageTitle; }
    std::string location() const override { return address; }

    void complete(const std::string& title = "ok");
    void fail() const { std::function(events.failed)(); }
    /// True when the view went there itself.
    bool click(const std::string& target);
    bool shown() const { return port.bottom() > -100; }

    FakeOnline& online;
    Events events;
    Rect port;
    std::string pageTitle;
    std::string address;
  };

  struct Interstitial final : InterstitialAd {
    void load() override { loaded = true; }
    bool isLoaded() const override { return loaded; }
    void show() override {
      loaded = false;
      onScreen = true;
    }
    void dismiss() override { onScreen = false; }

    std::function<void(Event)> send;
    bool loaded = false;
    bool onScreen = false;
  };

  /// How many requests and page loads so far had `part` in their address.
  int count(std::string_view part) const;
  /// Ends the oldest open request with `part` in its address; false when there is none.
  bool answer(std::string_view part, const Outcome& outcome);
  /// The live view that was last asked for an address with `part` in it, or null.
  View* view(std::string_view part);

  std::vector<std::string> asked;
  bool viewsRefuse = false;
  /// By ad unit id.
  std::map<std::string, Interstitial*> interstitials;
  std::string keyThatThrows;
  Signal<const std::string&> token;
  std::vector<std::pair<std::string, std::string>> posts;
  bool shareSheetThrows = false;

 private:
  struct Request;

  Http& http() override { return *this; }
  AdExtension& ads() override { return *this; }
  RemoteNotifications& notifications() override { return *this; }
  ShareSheet& shareSheet() override { return *this; }
  std::unique_ptr<WebView> makeWebView(Stage& stage, WebView::Events events) override;

  std::unique_ptr<HttpRequest> get(const std::string& url,
                                   std::function<void(const Outcome&)> done) override;
  bool isSupported() const override { return true; }
  void initialise(const std::string& key) override;
  void initialiseAdmob(const std::string& /*key*/) override {}
  void loadRewardedVideo(const std::string& /*unitId*/) override {}
  std::unique_ptr<InterstitialAd> makeInterstitial(
      Stage& stage, const std::string& unitId,
      std::function<void(InterstitialAd::Event)> onEvent) override;
  Subscription subscribe(Stage& stage, std::function<void(const std::string&)> onToken) override;
  void postToTwitter(const std::string& message, const std::string& link) override;

  std::list<Request*> open_;
  std::map<View*, std::string> views_;
};

}  // namespace tolvane
