#pragma once

#include <memory>

#include "shell/Scene.h"

namespace tolvane {

class LinePop;

/// The game's front door: a tap anywhere but on the logo or a button goes in.
class TitleScene : public Scene {
 public:
  explicit TitleScene(Main& owner) : Scene(owner, "TitleScene") {}

 private:
  void onStart() override;
  void onRemove() override;

  void onTapStage();
  void onTitleLogo();
  void _p_btn();
  void onLineButton();

  DisplayObject& touchLayer = child<DisplayObject>("touchLayer");
  Clip& titleLogo = child("titleLogo");
  Clip& p_btn = child("p_btn");
  Clip& lineBtn = child("lineBtn");
  /// Made when it is first asked for.
  std::shared_ptr<LinePop> linePop;
};

}  // namespace tolvane
