#pragma once

#include <memory>

namespace tolvane {

class Clip;
class DisplayObject;
class Stage;

/// The last boss is taller than the others, and is shrunk further to fit the same frame.
struct ShadowScales {
  double usual;
  double lastBoss;
};

std::shared_ptr<Clip> makeBoss(Stage& stage, int stageIndex);
/// The dark shape of a boss that has yet to be beaten.
std::shared_ptr<Clip> makeBossShadow(Stage& stage, int stageIndex, ShadowScales scales);
std::shared_ptr<Clip> makeRescuedBread(Stage& stage, int stageIndex, double scale = 1);

/// Gives `picture` the name, the position and the parent of `old`, beneath its siblings.
void replacePicture(DisplayObject& old, DisplayObject& picture);

}  // namespace tolvane
