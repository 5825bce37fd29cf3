/*
 * Halts the game and lets it go on, for the background and for adverts alike. `suspend` quiets the
 * ads and sounds, stops the frames and stamps the save with the wall time. `resume` undoes this,
 * then compares the stamp with the present to choose between going on and starting over at the
 * title. `chudanFlg` in `Main` makes a repeated call of either do nothing.
 */
#include "shell/Suspension.h"

#include "runtime/device/Clock.h"
#include "runtime/device/System.h"
#include "services/AD_NG.h"
#include "services/VideoRewardsPlusAdxOnly.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

constexpr auto longAbsence = 15min;

}  // namespace

Suspension::Suspension(Main& main)
    : main_(main),
      device_(main.stage().device()),
      _check_enter_loop(main.stage().tick, [this] { device_.audio.stopAll(); }) {
  const auto _onDeactivateHandler = [this] { suspend(); };
  const auto _onActivate = [this] { resume(); };
  notices_ += main.stage().deactivated.listen(_onDeactivateHandler);
  notices_ += main.stage().activated.listen(_onActivate);
  notices_ += main.stage().exiting.listen([this] { _exitHandler(); });
}

void Suspension::suspend() {
  // A second pass would read the halted rate of 0 into `fps`, and resuming would leave the game
  // halted.
  if (main_.chudanFlg) return;
  main_.chudanFlg = true;
  suspendedAt_ = device_.clock.running();
  main_.ad_chudan_all();
  main_.soundMaster.chudanBGM();
  main_.soundMaster.chudanSEAll();
  if (main_.isIOS()) device_.system.keepScreenAwake(false);
  _check_enter_loop.subscribe();
  main_.fps = main_.stage().frameRate();
  main_.stage().setFrameRate(0);
  stampAndSave();
}

void Suspension::resume() {
  // While `auto_active_ng` holds, the game stays suspended until a later call of `resume`.
  if (!main_.chudanFlg || main_.videoRewards->auto_active_ng()) return;
  main_.chudanFlg = false;
  // Suspended at 40 s and resumed at 100 s, 60 s are added, so at 130 s `runningTime` gives 70 s.
  timeAway_ += device_.clock.running() - suspendedAt_;
  main_.stage().setFrameRate(main_.fps);
  _check_enter_loop.unsubscribe();
  claimDevice();
  main_.soundMaster.rePlaySEAll();
  main_.soundMaster.rePlayBGM();
  main_.adNG->_fukki();
  main_.videoRewards->videoNG._fukki();

  if (wasLongAway()) {
    startOver();
  } else if (!main_.ad_jisha_wall_check() && !main_.ad_jisha_zengamen_check()) {
    main_.ad_active_all();
  }
}

void Suspension::claimDevice() {
  if (!main_.isIOS()) return;
  device_.system.keepScreenAwake(true);
  device_.system.useAmbientAudio();
}

Duration Suspension::runningTime() const {
  return device_.clock.running() - timeAway_;
}

void Suspension::_exitHandler() {
  stampAndSave();
  device_.system.exit(0);
}

void Suspension::stampAndSave() {
  main_.so.data.lastAppData = device_.clock.wallSeconds().count();
  main_.so.flush(Durability::Synced);
}

bool Suspension::wasLongAway() const {
  const std::chrono::seconds left(main_.so.data.lastAppData);
  // A stamp of 0 counts as no absence; from any other, 900 s or more is a long one.
  return left != 0s && device_.clock.wallSeconds() - left >= longAbsence;
}

void Suspension::startOver() {
  main_.infoDialogFlg = 0;
  main_.videoRewards->restartSpacing();
  main_.soundMaster.stopBGM();
  main_.soundMaster.stopSEAll();
  // Otherwise `setMainSound` would ignore a request for the music that was just stopped.
  main_.mainSoundFlg = Music::None;
  main_.adSlotsLeftSuspended = true;
  main_.toTitle();
}

}  // namespace tolvane
