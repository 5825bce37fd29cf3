#pragma once

#include <array>
#include <functional>

#include "drive/Harness.h"
#include "shell/Main.h"
#include "shell/Scene.h"

namespace tolvane {

/// Marks the opening, every tutorial and every one-time question as seen.
void skipIntroductions(SaveData& save);

/// Screens of every shape that the layout must suit: phones of two heights, one with the black
/// bands, and a tablet that is wider than the stage.
inline const std::array<PhoneModel, 4> screenShapes{{{.screenWidth = 640, .screenHeight = 1136},
                                                     {.screenWidth = 1125, .screenHeight = 2436},
                                                     {.screenWidth = 1536, .screenHeight = 2048},
                                                     {.screenWidth = 750, .screenHeight = 1334}}};
/// The bottom 100 units of the visible area, which belong to the banner.
Rect bannerArea(const Main& main);

/// The game, with shortcuts for tests:
///
///     TestGame game(SceneId::Increase, [](SaveData& save) { save.flour = 10; });
///     game.tap("production");
///     EXPECT_EQ(game.stored().flour, 0);
class TestGame : public Harness {
 public:
  using Prepare = std::function<void(SaveData&)>;

  /// A launch as any player's, before its first frame.
  using Harness::Harness;
  /// Stands in `scene` with the curtain just gone. `prepare` gets a new game's save on which
  /// `skipIntroductions` has been called.
  explicit TestGame(SceneId scene, const Prepare& prepare = {}, Launch launch = {});

  /// The live save.
  SaveData& save() { return main().so.data; }
  /// What the last flush wrote.
  SaveData stored();

  /// Throws when the live scene is of another class.
  template <class T = Scene>
  T& scene() {
    if (auto* live = dynamic_cast<T*>(main().targetScene())) return *live;
    throw std::runtime_error("the live scene is '" + sceneName() + "'");
  }
  /// "titleScene", "firstFieldScene" and so on; empty before the first.
  std::string sceneName();

  void waitFrames(int count) { wait(Frames(count)); }
  /// Runs the pending switch up to the tick on which the new scene starts.
  void awaitStart();
  /// Runs the pending switch until the curtain is out of the way of touches.
  void awaitCurtain();
  void goTo(SceneId scene);
};

}  // namespace tolvane
