/*
 * Decodes Ogg Vorbis to 16-bit samples through libvorbisfile. The constructor opens the file and
 * notes its channels, rate and length. read() cuts a request to that length and serves it from
 * memory once the sound is kept there, or else through decode(), which moves the file's own read
 * position.
 */
#include "desktop/audio/SoundFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

#include "runtime/assets/AssetError.h"

namespace tolvane {

void SoundFile::Close::operator()(OggVorbis_File* file) const {
  // Frees what the struct holds but not the struct itself, hence the second step.
  ov_clear(file);
  std::default_delete<OggVorbis_File>()(file);
}

SoundFile::SoundFile(const std::filesystem::path& assetFolder, std::string_view symbol) {
  const auto path = assetFolder / "sound" / (std::string(symbol) + ".ogg");
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), file.get()) != 0) throw AssetError(path.string(), "cannot be played");
  // Until the open succeeds the struct is mere memory to free; from here on it needs ov_clear too.
  file_.reset(file.release());

  const vorbis_info& info = *ov_info(file_.get(), -1);
  channels_ = info.channels;
  rate_ = static_cast<int>(info.rate);
  frames_ = ov_pcm_total(file_.get(), -1);
}

std::vector<StereoFrame> SoundFile::read(std::int64_t first, std::int64_t count) {
  // Of 1000 frames, 200 from 900 on become 100, and a start at 1000 or later gives none.
  count = std::min(count, frames_ - first);
  if (count <= 0) return {};
  if (!kept_.empty()) return {kept_.begin() + first, kept_.begin() + first + count};

  const std::vector<std::int16_t> samples = decode(first, count);
  // Mono gives both sides the same sample; beyond two channels, only the first two are heard.
  const int right = channels_ > 1 ? 1 : 0;
  std::vector<StereoFrame> frames;
  frames.reserve(static_cast<std::size_t>(count));
  for (auto next = samples.begin(); next != samples.end(); next += channels_) {
    frames.push_back({next[0], next[right]});
  }
  return frames;
}

std::vector<std::int16_t> SoundFile::decode(std::int64_t first, std::int64_t count) {
  // Reads that follow on from each other skip the seek and decode straight on.
  if (ov_pcm_tell(file_.get()) != first) ov_pcm_seek(file_.get(), first);

  // Whatever cannot be decoded stays silence, so the sound still ends on time.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(count * channels_));
  auto* next = reinterpret_cast<char*>(samples.data());
  const char* const end = next + samples.size() * sizeof(std::int16_t);
  while (next < end) {
    // One call may give fewer bytes than asked for, so the loop goes on until the buffer is full.
    // Zero means the end and a negative number an error.
    const long bytes = ov_read(file_.get(), next, static_cast<int>(end - next),
                               std::endian::native == std::endian::big, sizeof(std::int16_t),
                               /*sgned=*/1, nullptr);
    if (bytes <= 0) break;
    next += bytes;
  }
  return samples;
}

}  // namespace tolvane
