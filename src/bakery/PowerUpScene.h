#pragma once

#include <array>

#include "bakery/CollectAlerts.h"
#include "bakery/CountPopup.h"
#include "bakery/PowerUpButton.h"
#include "bakery/TutorialStep.h"
#include "shell/Balance.h"
#include "shell/ui/TutorialGuide.h"

namespace tolvane {

class IncreaseScene;
struct SaveData;

/// The kitchen, where batches of basic breads are filled. A batch lives in the save and runs on the
/// wall clock; the buttons only show it.
class PowerUpScene : public Clip {
 public:
  PowerUpScene(Stage& stage, const Symbol& symbol);

  void _ini(Main& main, IncreaseScene& scene);
  void _remove();
  void enterFrame();

  /// Reveals every kind that was unlocked since the last reveal.
  void startShutterAnimation();
  void showTutorialView(TutorialStep step);
  /// Shows the step that the tutorial's batch has come to.
  void resumeTutorial();

 private:
  static constexpr int buttonCount = Balance::totalFilledKinds;

  SaveData& save() const;
  void play(std::string_view effect) const;
  void showOverlay(double darkness);

  bool awaitsReveal(const PowerUpButton& button) const;
  void update(PowerUpButton& button);
  void onButton(PowerUpButton& button);
  void collect(PowerUpButton& button);

  void openPopup(PowerUpButton& button);
  void closePopup();
  void onDecide();
  void onCancel();
  void startBatch(PowerUpButton& button, int count);

  void reveal(PowerUpButton& button);
  void finishReveal(PowerUpButton& button);

  void showInvitation();
  void closeInvitation();
  void onTutorialCloseButton();

  CountPopup& powerUpInfo = child<CountPopup>("powerUpInfo");
  Clip& getAlertView = child("getAlertView");
  Clip& announceReviewView = child("announceReviewView");
  /// The page's own dimmer.
  Clip& overlay = child("overlay");
  std::array<PowerUpButton*, buttonCount> buttons_{};
  TutorialGuide card_{*this};
  CollectAlerts alerts_;

  Main* main_ = nullptr;
  IncreaseScene* scene_ = nullptr;
  /// The button whose pop-up is open.
  PowerUpButton* selectButton = nullptr;
  Listeners listeners_;
};

}  // namespace tolvane
