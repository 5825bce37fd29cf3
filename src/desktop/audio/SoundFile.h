#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/core/Time.h"

struct OggVorbis_File;

namespace tolvane {

/// Decodes one sound of the assets. A frame is one sample of every channel.
class SoundFile {
 public:
  /// A missing or broken sound is an `AssetError`.
  SoundFile(const std::filesystem::path& assetFolder, std::string_view symbol);

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  std::int64_t frames() const { return frames_; }
  Duration length() const { return Duration(1s) * frames_ / rate_; }

  /// Up to `count` frames from `first` on, with their channels interleaved.
  std::vector<std::int16_t> read(std::int64_t first, std::int64_t count);

 private:
  struct Close {
    void operator()(OggVorbis_File* file) const;
  };

  std::unique_ptr<OggVorbis_File, Close> file_;
  int channels_;
  int rate_;
  std::int64_t frames_;
};

}  // namespace tolvane
