#pragma once

#include <filesystem>
#include <vector>

#include "desktop/SimulatedSystem.h"
#include "desktop/audio/Speaker.h"
#include "desktop/graphics/Fonts.h"
#include "desktop/online/DesktopOnline.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Device.h"
#include "runtime/device/Files.h"

namespace tolvane {

/// The one place where a `Device` is put together. The window, the driver and the tests differ
/// only in the clock and the speaker that they hand in.
class Phone final : public Polled {
 public:
  struct Setup {
    PhoneModel model;
    std::filesystem::path assetFolder;
    /// Where the saves live. Without one they are kept in memory.
    std::filesystem::path dataFolder;
  };

  Phone(const Setup& setup, const Clock& clock, Speaker& speaker);

  /// `online` replaces the phone's own online services.
  Device device(Online* online = nullptr);
  const Clock& clock() const { return clock_; }
  SimulatedSystem& system() { return system_; }
  DesktopOnline& online() { return online_; }
  const Fonts& fonts() const { return fonts_; }

  void poll() override;
  std::optional<Duration> nextPoll() const override;

 private:
  const Clock& clock_;
  Speaker& speaker_;
  SimulatedSystem system_;
  Fonts fonts_;
  DesktopOnline online_{clock_};
  std::unique_ptr<Files> files_;
  std::vector<Polled*> polled_{&speaker_, &online_};
};

}  // namespace tolvane
