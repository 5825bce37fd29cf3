#include "desktop/audio/Voice.h"

#include <AL/alext.h>

#include <algorithm>

namespace tolvane {
namespace {

constexpr double loudest = 8;

}  // namespace

Voice::Voice() {
  alGenSources(1, &source_);
  alSourcef(source_, AL_MAX_GAIN, loudest);
  // Left goes left and right goes right, rather than to two places in a simulated room.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
  alDeleteSources(1, &source_);
  for (const Buffer& buffer : queue_) alDeleteBuffers(1, &buffer.name);
}

void Voice::setVolume(double volume) const {
  alSourcef(source_, AL_GAIN, static_cast<float>(std::clamp(volume, 0.0, loudest)));
}

void Voice::append(const std::vector<StereoFrame>& frames, int rate) {
  dropOldest(static_cast<std::size_t>(property(AL_BUFFERS_PROCESSED)));

  Buffer buffer{0, std::ssize(frames)};
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, AL_FORMAT_STEREO16, frames.data(),
               static_cast<ALsizei>(frames.size() * sizeof(StereoFrame)), rate);
  alSourceQueueBuffers(source_, 1, &buffer.name);
  queue_.push_back(buffer);
  queuedFrames_ += buffer.frames;

  // A source that ran dry starts again at the head of its queue, so nothing old may be left there.
  if (property(AL_SOURCE_STATE) != AL_PLAYING) {
    dropOldest(queue_.size() - 1);
    alSourcePlay(source_);
  }
}

std::int64_t Voice::backlog() const {
  // In this order, since the offset falls back to 0 at the moment that the source stops.
  const int heard = property(AL_SAMPLE_OFFSET);
  return property(AL_SOURCE_STATE) == AL_PLAYING ? queuedFrames_ - heard : 0;
}

int Voice::property(int which) const {
  ALint value = 0;
  alGetSourcei(source_, which, &value);
  return value;
}

void Voice::dropOldest(std::size_t count) {
  for (; count > 0; --count) {
    ALuint name = 0;
    alSourceUnqueueBuffers(source_, 1, &name);
    alDeleteBuffers(1, &name);
    queuedFrames_ -= queue_.front().frames;
    queue_.pop_front();
  }
}

}  // namespace tolvane
