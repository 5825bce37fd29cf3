#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

#include "desktop/audio/SoundFile.h"

namespace tolvane {

/// An open OpenAL device, which all voices play on. There is one at a time.
class Mixer {
 public:
  static constexpr int loopbackRate = 44100;

  /// Null when the machine has no sound device.
  static std::unique_ptr<Mixer> openDevice();
  /// Mixes only when `render` asks, so that a test can measure what would be heard.
  static std::unique_ptr<Mixer> openLoopback();

  std::vector<StereoFrame> render(int frames);
  /// A resting mixer takes no processor time.
  void setResting(bool resting);

 private:
  struct Close {
    void operator()(ALCdevice* device) const;
    void operator()(ALCcontext* context) const;
  };
  using Output = std::unique_ptr<ALCdevice, Close>;

  static std::unique_ptr<Mixer> open(Output device, std::vector<int> attributes);

  Output device_;
  std::unique_ptr<ALCcontext, Close> context_;
  bool resting_ = false;
};

}  // namespace tolvane
