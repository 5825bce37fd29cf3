#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/graphics/Sdl.h"

namespace tolvane {

struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row.
class Bitmap {
 public:
  Bitmap() = default;
  /// Transparent all over.
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(index(0, height)) {}

  /// A missing or broken file is an `AssetError`.
  static Bitmap load(const std::filesystem::path& png);
  /// Reads the bytes of a picture file in any common format.
  static std::optional<Bitmap> decode(std::string_view file);
  void save(const std::filesystem::path& png) const;

  /// Changes its size and leaves any pixels in it. It never gives memory back.
  void reshape(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int bytesPerRow() const { return width_ * static_cast<int>(sizeof(Pixel)); }
  std::size_t pixelCount() const { return index(0, height_); }
  std::size_t bytes() const { return pixelCount() * sizeof(Pixel); }
  Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  /// The same pixels, not a copy, for SDL to read.
  SdlHandle<SDL_Surface> surface() const;

  /// Multiplies each colour by its alpha, so that clear pixels add nothing when they are averaged.
  void premultiply();
  /// Leaves the shape alone, in premultiplied white.
  void whiten();
  Bitmap halved() const;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace tolvane
