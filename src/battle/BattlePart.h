#pragma once

#include <functional>
#include <string_view>

#include "runtime/Stage.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace tolvane {

class FieldScene;
class Main;

struct SaveData;

/// One concern of a battle. The scene owns it, and it reaches the other concerns through the scene.
class BattlePart {
 public:
  explicit BattlePart(FieldScene& owner);
  BattlePart(const BattlePart&) = delete;
  BattlePart& operator=(const BattlePart&) = delete;

 protected:
  /// An authored child of the scene.
  template <class T = Clip>
  T& child(std::string_view path) const {
    return root_.child<T>(path);
  }
  /// A new instance of a symbol, called `name` on the display.
  std::shared_ptr<Clip> make(std::string_view symbol, std::string_view name = "") const;

  Tween animate(Motion motion) const { return root_.animate(std::move(motion)); }
  void after(Duration delay, std::function<void()> action) const {
    root_.after(delay, std::move(action));
  }
  /// As `after`, for what must not reach into the next scene: music, ads, the frame rate.
  void afterIfRunning(Duration delay, std::function<void()> action) const;

  Random& random() const;
  SaveData& save() const;
  void playSE(std::string_view effect) const;

  FieldScene& scene;
  Main& main;

 private:
  Clip& root_;
};

/// Shows a clip above its siblings, and plays it from its start.
void playOnTop(Clip& clip);

/// One step of at most `speed` straight toward `goal`. An axis that is within a step arrives.
void stepToward(Pose& walker, Point goal, double speed);

}  // namespace tolvane
