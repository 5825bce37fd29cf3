/*
 * Sets up what outlives a scene and hands the game's commands on: scene requests to the switcher,
 * halts to the suspension, sounds to the sound master. The constructor keeps a fixed order, with
 * the display and the services first, then the save, and the first scene last. What is decided
 * here is mostly a guard, such as the one against a stage index out of range.
 */
#include "shell/Main.h"

#include <cmath>

#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"
#include "runtime/device/System.h"
#include "shell/SceneSwitcher.h"
#include "shell/Suspension.h"

namespace tolvane {
namespace {

constexpr auto attackSoundSpacing = 200ms;

Main* instance = nullptr;

}  // namespace

Main::Main(Stage& stage, const Deployment& deployment, SceneTable scenes)
    : Container(stage),
      Settings{deployment},
      VisibleArea(of(stage.device().system.info())),
      Economy(stage.device().files, stage.device().clock),
      soundMaster(stage.device(), chudanFlg, so.data.soundNg),
      barrierBitmap(stage.library().bitmap("BarrierBitmap")),
      attackBitmap(stage.library().bitmap("AttackBitmap")),
      suspension_(std::make_unique<Suspension>(*this)),
      switcher_(std::make_unique<SceneSwitcher>(*this, std::move(scenes), *suspension_)),
      attackSoundGate_(stage.timers(), attackSoundSpacing, Timer::Repeat::Once, [] {}) {
  if (!instance) instance = this;
  for (int kind = 0; kind < totalBreadKinds; ++kind) {
    bread_[kind] = &stage.library().bitmap(numbered("BreadBitmap", kind));
    breadAttack_[kind] = &stage.library().bitmap(numbered("AttackBitmap", kind));
  }
  if (uncapped(stage.device().system.info()).displaynHeight >= tallestDisplay) {
    blackObi_ = &addChild(stage.make("BlackObi"));
  }
  suspension_->claimDevice();
  // Must come before the first scene request, since the switcher dismisses the overlay ads and so
  // reaches through `ad_zengamen` and `ad_appJisha`.
  createServices();
  soundSet();
  setBreadText(stage.library());
  prepareSave();
  if (so.data.op) {
    toTitle();
  } else {
    toOpening();
  }
}

// The children are taken off here because the `Container` base is destroyed after the members of
// this class, which a child may still refer to.
Main::~Main() {
  // The scene goes first, while all that it may look back at is still here.
  switcher_.reset();
  while (!children().empty()) removeChild(*children().back());
  if (instance == this) instance = nullptr;
}

Main* Main::getInstance() {
  return instance;
}

void Main::prepareSave() {
  if (so.data.ini == 0) {
    so.assign(SaveData::firstRunDefaults());
    so.flush();
  }
  // A count that is not a number would stay NaN whatever is added to it, so it starts from 0.
  if (std::isnan(valueAt(so.object(), "interTimeNum").toReal())) {
    so.assign({{"interTimeNum", 0.0}});
    so.flush();
  }
}

void Main::toScene(SceneId target) {
  switcher_->toScene(target);
}

void Main::toField(int stageIndex) {
  toScene(fieldOf(stageIndex >= 0 && stageIndex < totalStages ? stageIndex : 0));
}

Scene* Main::targetScene() const {
  return switcher_->current();
}

bool Main::isSwitching() const {
  return switcher_->pending();
}

void Main::blackObiDisplay() {
  if (blackObi_) blackObi_->raise();
}

void Main::setFrameRate(int framesPerSecond) {
  fps = framesPerSecond;
  stage().setFrameRate(fps);
}

void Main::_chudan() {
  suspension_->suspend();
}

void Main::_active() {
  suspension_->resume();
}

// The new value is stored whether or not it differs. `startOver` has to set the flag to `None` for
// the same music to start again.
void Main::setMainSound(Music music) {
  if (std::exchange(mainSoundFlg, music) != music) soundMaster.playBGM(SoundMaster::nameOf(music));
}

void Main::soundSet() {
  soundMaster.setMuted(so.data.soundNg);
  so.flush();
}

// The running timer is the gate, and its callback does nothing: strikes at 0, 80 and 150 ms give
// one sound.
void Main::playAttackBreadSound() {
  if (!isPlayAttackSound()) return;
  soundMaster.playSE("attackBreadSound");
  attackSoundGate_.start();
}

bool Main::isIOS() const {
  return tolvane::isIOS(stage().device().system.info());
}

}  // namespace tolvane
