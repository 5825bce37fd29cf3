/*
 * Acts out an interstitial ad with two timers and a clip on the stage. `load` leads to `Loaded` or
 * `Error` after 300 ms; `show` uses the loaded ad up, puts the screen on the stage and has a timer
 * report `Opened`. Tapping the close button takes the screen away and reports `Closed`, after
 * which another `show` needs another `load`.
 */
#include "desktop/online/TestAds.h"

#include "runtime/Stage.h"
#include "runtime/display/TextField.h"

namespace tolvane {
namespace {

constexpr auto loadTime = 300ms;

class TestInterstitial final : public InterstitialAd {
 public:
  TestInterstitial(Stage& stage, std::string unitId, std::function<void(Event)> onEvent)
      : stage_(stage),
        unitId_(std::move(unitId)),
        onEvent_(std::move(onEvent)),
        loading_(stage.timers(), loadTime, Timer::Repeat::Once, [this] { finishLoading(); }),
        opening_(stage.timers(), 0ms, Timer::Repeat::Once, [this] { onEvent_(Event::Opened); }) {}

  void load() override { loading_.start(); }
  bool isLoaded() const override { return loaded_; }

  void show() override {
    // Tests and clears in one step, so a `show` before loading has finished, or a second one, does
    // nothing.
    if (!std::exchange(loaded_, false)) return;
    screen_ = stage_.make("TestInterstitial");
    screen_->name = "interstitial";
    screen_->child<TextField>("unitText").setText(unitId_);
    stage_.root().addChild(screen_);
    listeners_ += screen_->child("closeButton").onTap([this] {
      dismiss();
      onEvent_(Event::Closed);
    });
    listeners_ += stage_.deactivated.listen([this] { onEvent_(Event::LeftApplication); });
    // Left to the timer, so that `dismiss` can still call it off.
    opening_.start();
  }

  void dismiss() override {
    opening_.stop();
    listeners_.clear();
    // The pointer is emptied first, so dismissing twice, or before any `show`, is harmless.
    if (const auto screen = std::exchange(screen_, nullptr)) screen->removeFromParent();
  }

 private:
  void finishLoading() {
    // An empty unit id is the one way to get `Error` here.
    loaded_ = !unitId_.empty();
    onEvent_(loaded_ ? Event::Loaded : Event::Error);
  }

  Stage& stage_;
  std::string unitId_;
  std::function<void(Event)> onEvent_;
  Timer loading_;
  Timer opening_;
  std::shared_ptr<Clip> screen_;
  Listeners listeners_;
  bool loaded_ = false;
};

}  // namespace

std::unique_ptr<InterstitialAd> TestAds::makeInterstitial(
    Stage& stage, const std::string& unitId, std::function<void(InterstitialAd::Event)> onEvent) {
  return std::make_unique<TestInterstitial>(stage, unitId, std::move(onEvent));
}

}  // namespace tolvane
