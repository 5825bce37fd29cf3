#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/core/Time.h"

struct OggVorbis_File;

namespace tolvane {

struct StereoFrame {
  std::int16_t left;
  std::int16_t right;
};

/// Decodes one sound of the assets, always to stereo.
class SoundFile {
 public:
  /// A missing or broken sound is an `AssetError`.
  SoundFile(const std::filesystem::path& assetFolder, std::string_view symbol);

  int rate() const { return rate_; }
  std::int64_t frames() const { return frames_; }
  Duration length() const { return timeOf(frames_); }
  Duration timeOf(std::int64_t frames) const { return Duration(1s) * frames / rate_; }
  std::int64_t framesIn(Duration time) const { return time * rate_ / 1s; }

  /// Up to `count` frames from `first` on.
  std::vector<StereoFrame> read(std::int64_t first, std::int64_t count);
  /// Decodes it all now, so that no later read has to.
  void keepInMemory() { kept_ = read(0, frames_); }

 private:
  struct Close {
    void operator()(OggVorbis_File* file) const;
  };

  std::vector<std::int16_t> decode(std::int64_t first, std::int64_t count);

  std::unique_ptr<OggVorbis_File, Close> file_;
  int channels_;
  int rate_;
  std::int64_t frames_;
  std::vector<StereoFrame> kept_;
};

}  // namespace tolvane
