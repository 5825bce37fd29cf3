#pragma once

#include "shell/Scene.h"

namespace tolvane {

class BreadDetailView;
class Island;
class OptionView;
class PicturebookView;
class StageDetail;
class Stock2Scene;

/// The stage map, and the host of five pop-ups that share its one overlay: the stage board with
/// the party picker over it, the settings, and the picture book with an entry page over it.
class StageSelectScene : public Scene {
 public:
  explicit StageSelectScene(Main& owner);

  void closeStageDetail();
  void showStockScene();
  void closeStockScene();
  /// Fades out and leaves for the current stage, once the picker has saved the party.
  void closeStockLayer();

  void showBreadDetailView(int number);
  void closeBreadDetailView();

 private:
  void onStart() override;
  void onRemove() override;
  void bindControls();

  void onStage(int stageIndex);
  void setCurrentPage(int page);
  void showPageButtons();
  void toFieldScene();

  /// The settings, the book and the entry page move one at a time: these two refuse meanwhile.
  void showPopupView(Clip& view);
  bool closePopupView(
      Clip& view, std::function<void()> whenGone = [] {});
  /// Makes `popup` the only thing that can be touched.
  void dimBehind(Clip& popup);
  void parkOverlay();

  Island& island;
  StageDetail& stageDetail;
  Stock2Scene& stockScene;
  OptionView& optionView;
  PicturebookView& picturebookView;
  BreadDetailView& breadDetailView;
  Clip& overlay = child("overlay");
  Clip& leftButton = child("leftButton");
  Clip& rightButton = child("rightButton");
  Clip& backButton = child("backButton");
  Clip& settingButton = child("settingButton");

  int currentStage;
  /// The board is up or on its way up.
  bool boardRaised_ = false;
  /// The last slide of the board, of the picker, and of any of the other three.
  Tween boundTween0;
  Tween boundTween1;
  Tween optionMoveTween;
};

}  // namespace tolvane
