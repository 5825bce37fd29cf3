#pragma once

#include <deque>
#include <vector>

#include "desktop/audio/SoundFile.h"

namespace tolvane {

/// An OpenAL source that plays whatever is appended to it, without a seam.
class Voice {
 public:
  Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void setVolume(double volume) const;
  void append(const std::vector<StereoFrame>& frames, int rate);
  /// The frames that have yet to be heard.
  std::int64_t backlog() const;

 private:
  struct Buffer {
    unsigned name;
    std::int64_t frames;
  };

  int property(int which) const;
  void dropOldest(std::size_t count);

  unsigned source_ = 0;
  std::deque<Buffer> queue_;
  std::int64_t queuedFrames_ = 0;
};

}  // namespace tolvane
