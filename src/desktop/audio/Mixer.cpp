#include "desktop/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <utility>

namespace tolvane {
namespace {

/// Drops what is written to the standard error stream while it lives.
class MutedErrors {
 public:
  MutedErrors() {
    if (kept_ < 0) return;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedErrors(const MutedErrors&) = delete;
  MutedErrors& operator=(const MutedErrors&) = delete;
  ~MutedErrors() {
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }

 private:
  int kept_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

void Mixer::Close::operator()(ALCdevice* device) const {
  alcCloseDevice(device);
}

void Mixer::Close::operator()(ALCcontext* context) const {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

std::unique_ptr<Mixer> Mixer::openDevice() {
  // Each sound system that is tried in vain complains at length, and has no switch for it. Whoever
  // asks for OpenAL's log does want to know.
  std::optional<MutedErrors> muted;
  if (!std::getenv("ALSOFT_LOGLEVEL")) muted.emplace();
  return open(Output(alcOpenDevice(nullptr)), {});
}

std::unique_ptr<Mixer> Mixer::openLoopback() {
  // The limiter looks ahead, which would shift all that is measured.
  return open(Output(alcLoopbackOpenDeviceSOFT(nullptr)),
              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
               ALC_FREQUENCY, loopbackRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
}

std::unique_ptr<Mixer> Mixer::open(Output device, std::vector<int> attributes) {
  if (!device) return nullptr;
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  auto mixer = std::make_unique<Mixer>();
  mixer->device_ = std::move(device);
  mixer->context_.reset(alcCreateContext(mixer->device_.get(), attributes.data()));
  if (!mixer->context_ || !alcMakeContextCurrent(mixer->context_.get())) return nullptr;
  return mixer;
}

std::vector<StereoFrame> Mixer::render(int frames) {
  std::vector<StereoFrame> mix(static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(device_.get(), mix.data(), frames);
  return mix;
}

void Mixer::setResting(bool resting) {
  if (std::exchange(resting_, resting) == resting) return;
  if (resting) {
    alcDevicePauseSOFT(device_.get());
  } else {
    alcDeviceResumeSOFT(device_.get());
  }
}

}  // namespace tolvane
