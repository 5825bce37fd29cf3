#pragma once

#include <optional>

#include "desktop/PhoneModel.h"
#include "runtime/core/Signal.h"
#include "runtime/device/System.h"

namespace tolvane {

/// Answers as a phone would, and passes the game's requests on to whoever runs it.
class SimulatedSystem final : public System {
 public:
  explicit SimulatedSystem(const PhoneModel& model);

  const DeviceInfo& info() const override { return info_; }
  void keepScreenAwake(bool awake) override { keepsScreenAwake_ = awake; }
  void useAmbientAudio() override { usesAmbientAudio_ = true; }
  void openInBrowser(std::string_view url) override;
  void releaseTextures() override { texturesReleased.emit(); }
  void exit(int status) override { exitStatus_ = status; }

  bool keepsScreenAwake() const { return keepsScreenAwake_; }
  bool usesAmbientAudio() const { return usesAmbientAudio_; }
  /// Set once the game has asked to end.
  std::optional<int> exitStatus() const { return exitStatus_; }

  /// Carries only addresses that are safe to hand to a browser.
  Signal<const std::string&> browserOpened;
  Signal<> texturesReleased;

 private:
  DeviceInfo info_;
  bool keepsScreenAwake_ = false;
  bool usesAmbientAudio_ = false;
  std::optional<int> exitStatus_;
};

}  // namespace tolvane
