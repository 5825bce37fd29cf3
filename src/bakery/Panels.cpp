/*
 * Slides two panels in over the bakery and back out, each on its own tween, while the scene's
 * dimmer and its canMovePage flag hold the pages beneath. The taps wired up in start are the only
 * way into the four methods. The settings can turn round in mid-slide, because opening and closing
 * both stop the running tween first. The status panel starts no new slide until the running one
 * has ended.
 */
#include "bakery/Panels.h"

#include "bakery/Dimming.h"
#include "bakery/IncreaseScene.h"
#include "bakery/breadsDetailView.h"
#include "screens/OptionView.h"
#include "shell/Main.h"
#include "shell/ui/Slide.h"

namespace tolvane {
namespace {

constexpr Slide settingsWay{.hiddenY = 1363.75, .shownY = stageCentre.y};
constexpr auto statusSlideTime = 200ms;

}  // namespace

Panels::Panels(IncreaseScene& scene) : scene_(scene) {
  scene.optionView.visible = false;
}

void Panels::start(Listeners& listeners) {
  listeners += scene_.settingButton.onTap([this] { openSettings(); });
  listeners += scene_.optionView.closeButton.onTap([this] { closeSettings(); });
  listeners += scene_.breadDetailView.detailButton.onTap([this] { openStatus(); });
  listeners += scene_.breadDetailView.closeButton.onTap([this] { closeStatus(); });
}

void Panels::openSettings() {
  OptionView& panel = scene_.optionView;
  scene_.main.soundMaster.playSE("buttonSound");
  scene_.canShowFukidashi = false;
  scene_.canMovePage = false;
  // Already now, or another panel could open beside it and lose the dimmer when this one closes.
  scene_.dim(dimUnseen);
  panel.raise();
  panel.visible = true;
  panel.touchable = Touchable::Yes;
  panel.setTotalBakedBreadLabel();
  // A closing slide still under way would end by hiding the panel, so it is stopped before the new
  // one starts.
  settingsSlide_.stop();
  settingsSlide_ = panel.animate(settingsWay.up(panel).then([this] {
    // The darkening waits for the panel to arrive: 0 while it slides, 0.3 once it is up.
    scene_.dim(dimUnderPanel);
    scene_.optionView.raise();
  }));
}

void Panels::closeSettings() {
  OptionView& panel = scene_.optionView;
  // On a tall screen the close button is in sight to the end, and a tap would begin the slide anew.
  panel.touchable = Touchable::No;
  settingsSlide_.stop();
  settingsSlide_ = panel.animate(settingsWay.down(panel).then([this] {
    // Everything is given back at the end of the slide, so the flags stay down while the panel is
    // still in sight.
    scene_.canShowFukidashi = true;
    scene_.canMovePage = true;
    scene_.resetOverlay();
    scene_.optionView.visible = false;
  }));
}

void Panels::openStatus() {
  breadsDetailView& panel = scene_.breadDetailView;
  scene_.main.soundMaster.playSE("buttonSound");
  scene_.setDetailStates();
  // A tap during a slide still sounds and sets the detail states.
  if (statusSlide_.isPlaying()) return;

  panel.detailButton.touchable = Touchable::No;
  scene_.canMovePage = false;
  scene_.dim(dimUnderPanel);
  panel.raise();
  statusSlide_ = panel.animate(to(panel).x(stageCentre.x).in(statusSlideTime).then([this] {
    // The tab has left the screen by now.
    scene_.breadDetailView.detailButton.touchable = Touchable::AsWhole;
    scene_.dim(dimUnderPanel);
    scene_.frontImportantObject();
  }));
}

void Panels::closeStatus() {
  if (statusSlide_.isPlaying()) return;
  breadsDetailView& panel = scene_.breadDetailView;
  scene_.canMovePage = true;
  scene_.resetOverlay();
  scene_.frontImportantObject();
  // The resting place depends on the page, so it is asked for at each close.
  statusSlide_ = panel.animate(to(panel).x(scene_.pages.statusPanelX()).in(statusSlideTime));
  scene_.main.soundMaster.playSE("cancelSound");
}

}  // namespace tolvane
