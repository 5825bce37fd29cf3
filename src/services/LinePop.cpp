/*
 * Opens and closes a pop-up clip whose two buttons are wired only while it is open. Opening plays
 * a sound, moves the clip to the origin and starts its animation; closing hides it and drops the
 * listeners.
 */
#include "services/LinePop.h"

#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

constexpr double parkedX = 3000;

}  // namespace

LinePop::LinePop(Main& main, std::string okSeStr, std::string noSeStr)
    : Clip(main.stage(), "LinePop"),
      main_(main),
      okSeStr(std::move(okSeStr)),
      noSeStr(std::move(noSeStr)) {}

void LinePop::popOpen() {
  // A second call while it is open would otherwise attach a second listener to each button, and
  // one tap would act twice.
  if (std::exchange(open_, true)) return;
  main_.soundMaster.playSE(okSeStr);
  visible = true;
  moveTo(0, 0);
  gotoAndPlay(2);
  onRelease("dialogMC.addBtn", okSeStr, [this] {
    MyUtil::webOpen(stage().device().system, "https://" + main_.domain + "/qz-friend?" +
                                                 std::to_string(Main::appID) + "-banner");
  });
  onRelease("dialogMC.backBtn", noSeStr, [this] { popClose(); });
}

void LinePop::popClose() {
  open_ = false;
  visible = false;
  x = parkedX;
  listeners_.clear();
}

void LinePop::onRelease(std::string_view button, const std::string& effect,
                        std::function<void()> action) {
  listeners_ +=
      child(button).on(Touch::Up, [this, effect, action = std::move(action)](const TouchEvent&) {
        if (currentFrame() != totalFrames()) return;
        main_.soundMaster.playSE(effect);
        action();
      });
}

}  // namespace tolvane
