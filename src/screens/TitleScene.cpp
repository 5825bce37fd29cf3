/*
 * Runs the title screen: it drops the logo in, starts the title music and sends taps on their way.
 * A tap on the stage leads to the main game once the save has `op` set, and to the second part of
 * the opening until then.
 */
#include "screens/TitleScene.h"

#include "services/Ad.h"
#include "services/LinePop.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

/// The logo is placed this far above where it comes to rest.
constexpr double logoDrop = 383;

}  // namespace

void TitleScene::onStart() {
  listeners += touchLayer.onTap([this] { onTapStage(); });
  listeners += titleLogo.onTap([this] { onTitleLogo(); });
  listeners += p_btn.onTap([this] { _p_btn(); });
  listeners += lineBtn.onTap([this] { onLineButton(); });

  // The touch layer goes first, so that the logo and the buttons end up above it and get their own
  // taps.
  raiseInTurn(touchLayer, titleLogo, p_btn, lineBtn);

  animate(to(titleLogo).byY(logoDrop).in(500ms).ease(backOut));
  main.setMainSound(Music::Title);
}

void TitleScene::onRemove() {
  main.ad_fotter->_stop();
}

void TitleScene::onTapStage() {
  if (main.so.data.op) {
    main.toIncrease();
  } else {
    // Set before the change of scene, since `toOpening` is not told which part to play.
    main.opNumber = Main::Opening::SecondPart;
    main.toOpening();
  }
  main.soundMaster.playSE("buttonSound");
}

void TitleScene::onTitleLogo() {
  // Turns only the rotation, so a tap during the drop leaves the fall alone. Each swing starts
  // from the angle where the last one ended.
  animate(sequence(to(titleLogo).rotation(5).in(200ms).ease(cubicOut),
                   to(titleLogo).rotation(-4.5).in(200ms).ease(cubicInOut),
                   to(titleLogo).rotation(0).in(200ms).ease(backOut)));
}

void TitleScene::_p_btn() {
  MyUtil::webOpen(stage().device().system, "http://" + main.web_domain + "/app_p/privacy.html");
}

void TitleScene::onLineButton() {
  main.soundMaster.playSE("buttonSound");
  // The scene keeps the popup after the first tap, and later taps open the same one again.
  if (!linePop) {
    linePop = std::make_shared<LinePop>(main, "buttonSound", "buttonSound");
    linePop->name = "linePop";
  }
  addChild(linePop).popOpen();
}

}  // namespace tolvane
