/*
 * Turns presses on the plus and minus buttons into picks. press() makes the first change and sets
 * hold_, enterFrame() repeats it while hold_ lasts, and release() ends it. Picks enforces the
 * limits, so the code here asks it what is allowed and shows the answer through counts, tints and
 * lightness. Starting writes the party to the save before the scene is told to leave.
 */
#include "screens/map/Stock2Scene.h"

#include "runtime/core/Strings.h"
#include "screens/map/StageSelectScene.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/ui/Arranging.h"

namespace tolvane {
namespace {

/// After this many ticks a hold repeats, and after twice as many it does so twice a tick.
constexpr int startRapidCount = 12;
constexpr int taughtKind = 1;
constexpr double tutorialDimming = 0.7;
/// Turns the white digits #33ccff.
constexpr ColorTransform fullTint{0x33 / 255.0, 0xcc / 255.0, 1, 0};

}  // namespace

void Stock2Scene::_ini(Main& owner, StageSelectScene& map) {
  main = &owner;
  stageSelectScene = &map;
  // The picks come before the rows, since bindRow writes each kind's stock into its row.
  picks_ = Picks(owner);

  listeners_ += startButton.onTap([this] { onStartButton(); });
  listeners_ += child("closeButton").onTap([this] {
    main->soundMaster.playSE("cancelSound");
    stageSelectScene->closeStockScene();
  });
  // Rows are added in rising order, so that a row's index in rows_ is its kind. The loops that
  // count `kind` alongside the rows depend on this.
  for (int kind = 0; kind < Main::totalBreadKinds; ++kind) bindRow(kind);
  setLightnessAllButton();
}

void Stock2Scene::bindRow(int kind) {
  rows_.push_back({child(numbered("breadIcon", kind)), child(numbered("leftButton", kind)),
                   child(numbered("rightButton", kind))});
  // This reference holds only until the next push_back, which may move the rows. The handlers
  // therefore capture the kind and the step, not the row.
  const Row& row = rows_.back();
  bindStepButton(row.leftButton, kind, -1);
  bindStepButton(row.rightButton, kind, +1);
  // The basic bread stays at home.
  row.breadIcon.visible = row.leftButton.visible = row.rightButton.visible =
      kind != 0 && main->so.data.releaseBreads.at(kind);
  row.breadIcon.child<TextField>("maxText").setText(MyUtil::Han2Zen(picks_.stock(kind)));
}

void Stock2Scene::bindStepButton(Clip& button, int kind, int step) {
  listeners_ += button.on(Touch::Down, [this, kind, step](auto&) { press(kind, step); });
  // Sliding off the button must end the hold as well, or it would go on repeating with no finger
  // on it.
  for (const Touch leaving : {Touch::Up, Touch::RollOut}) {
    listeners_ += button.on(leaving, [this, step](auto&) { release(step); });
  }
}

void Stock2Scene::enterFrame() {
  totalText.setText(MyUtil::Han2Zen(picks_.total()));
  if (hold_) {
    for (const int threshold : {startRapidCount, 2 * startRapidCount}) {
      // The count is tested before it rises, so a hold's first tick sees 0. The 14th sees 13 and
      // makes the first repeat; from the 26th, which sees 25, both thresholds pass and two changes
      // are made. At a limit change() does nothing.
      if (hold_->onButtonCount > threshold) picks_.change(hold_->kind, hold_->step);
    }
    ++hold_->onButtonCount;
  }
  setIconCount();
}

void Stock2Scene::press(int kind, int step) {
  hold_ = Hold{kind, step};
  setLightnessAllButton();
  // Asked before the change, since the press that takes the last free place would otherwise sound
  // like a refusal.
  main->soundMaster.playSE(picks_.canChange(kind, step) ? "buttonSound" : "boo");
  picks_.change(kind, step);
  setIconCount();
}

void Stock2Scene::release(int step) {
  hold_.reset();
  setLightnessAllButton();
  // A full party counts too, since nothing could be added to it.
  if (teaching_ && step > 0 && !picks_.canChange(taughtKind, step)) {
    // The tutorial's overlay covers the start button until now; raising it brings it within reach,
    // with the pointer on top.
    guide_.pointAt(startButton, {-0.5, -1}, guide_.pointer.rotation);
    raiseInTurn(startButton, guide_.pointer);
  }
}

void Stock2Scene::onStartButton() {
  if (picks_.total() == 0) {
    main->soundMaster.playSE("boo");
    return;
  }
  // The party has to be in the save before the scene starts to leave for the field.
  setMyBreadForStock();
  stageSelectScene->closeStockLayer();
  coverWithOverlay(stageCentre.x, 0);
  main->so.data.tutorialStock = true;
}

void Stock2Scene::setMyBreadForStock() {
  main->so.data.myBreads = picks_.party();
  main->so.flush();
}

void Stock2Scene::setIconCount() {
  for (int kind = 0; const Row& row : rows_) {
    const int count = picks_.picked(kind);
    row.countText.setText(MyUtil::Han2Zen(count));
    // A kind with no stock also counts as full, so the tint asks for at least one pick.
    row.countText.tint = count > 0 && picks_.isFull(kind) ? fullTint : ColorTransform{};
    ++kind;
  }
}

void Stock2Scene::setLightnessAllButton() {
  for (int kind = 0; const Row& row : rows_) {
    MyUtil::meidoChange(row.leftButton, picks_.canChange(kind, -1) ? 0 : MyUtil::unavailable);
    MyUtil::meidoChange(row.rightButton, picks_.canChange(kind, +1) ? 0 : MyUtil::unavailable);
    ++kind;
  }
}

void Stock2Scene::showTutorialView(int number) {
  // With nothing to pick, or the row hidden by a locked kind, the card could never be left.
  if (picks_.stock(taughtKind) == 0 || !main->so.data.releaseBreads.at(taughtKind)) return;
  teaching_ = true;

  guide_.showWithoutButton(main->tutorialTextArray.at(number), 0);

  coverWithOverlay(0, tutorialDimming);
  const Row& row = rows_.at(taughtKind);
  // The overlay has just been raised over the whole picker. These are lifted back above it in
  // turn, the pointer last so that nothing hides it.
  raiseInTurn(guide_.view, totalLabel, row.breadIcon, row.rightButton, row.leftButton,
              guide_.pointer);
  const Rect rowSize = rows_.front().breadIcon.bounds();
  // For an icon of 80 by 90, this adds 20 to the icon's x and takes 60 from its y.
  guide_.pointer.moveTo(row.breadIcon.x + rowSize.width / 4,
                        row.breadIcon.y - rowSize.height * 2 / 3);
}

void Stock2Scene::coverWithOverlay(double overlayX, double overlayAlpha) {
  Clip& overlay = child("overlay");
  overlay.x = overlayX;
  overlay.alpha = overlayAlpha;
  overlay.raise();
}

}  // namespace tolvane
