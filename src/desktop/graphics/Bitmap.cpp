/*
 * Brings pictures from disk or memory to RGBA pixels by way of SDL, and reworks those pixels for
 * drawing. Both ways of reading meet in converted(), which reports failure as an empty result;
 * load() turns that into an exception, while decode() passes it on. Loops over the pixels go by
 * width and height rather than by the vector's size, which may be larger after a reshape.
 */
#include "desktop/graphics/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "runtime/assets/AssetError.h"

namespace tolvane {
namespace {

inline Pixel average(const Pixel& a, const Pixel& b, const Pixel& c, const Pixel& d) {
  const auto of = [&](std::uint8_t Pixel::*channel) {
    // The 2 rounds to nearest: 0, 0, 1 and 1 give 4 / 4 = 1. The sum is an int, so four times 255
    // cannot overflow.
    return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
  };
  return {of(&Pixel::red), of(&Pixel::green), of(&Pixel::blue), of(&Pixel::alpha)};
}

std::optional<Bitmap> converted(SdlHandle<SDL_Surface> read) {
  // An indexed picture needs its palette, which the surface carries but SDL_ConvertPixels is not
  // given.
  if (read && SDL_ISPIXELFORMAT_INDEXED(read->format->format)) {
    read.reset(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!read) return std::nullopt;
  Bitmap bitmap(read->w, read->h);
  SDL_ConvertPixels(read->w, read->h, read->format->format, read->pixels, read->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.data(), bitmap.bytesPerRow());
  return bitmap;
}

}  // namespace

Bitmap Bitmap::load(const std::filesystem::path& png) {
  std::optional<Bitmap> bitmap = converted(SdlHandle<SDL_Surface>(IMG_Load(png.c_str())));
  if (!bitmap) throw AssetError(png.string(), SDL_GetError());
  return std::move(*bitmap);
}

std::optional<Bitmap> Bitmap::decode(std::string_view file) {
  // Reads the caller's bytes in place, without a copy. IMG_Load_RW frees the stream, even when it
  // fails.
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  return converted(SdlHandle<SDL_Surface>(IMG_Load_RW(stream, /*freesrc=*/true)));
}

void Bitmap::save(const std::filesystem::path& png) const {
  if (IMG_SavePNG(surface().get(), png.c_str()) != 0) failInSdl("cannot write " + png.string());
}

void Bitmap::reshape(int width, int height) {
  width_ = width;
  height_ = height;
  // A vector too small is replaced by a clear one, without copying. Otherwise the old pixels stay,
  // but fall into rows of the new width.
  if (pixels_.size() < index(0, height)) pixels_ = std::vector<Pixel>(index(0, height));
}

SdlHandle<SDL_Surface> Bitmap::surface() const {
  // The surface borrows the pixels, so it must go before the bitmap is reshaped or destroyed.
  return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data()), width_, height_, 32,
                                                bytesPerRow(), SDL_PIXELFORMAT_RGBA32),
             "cannot make a surface");
}

void Bitmap::premultiply() {
  for (Pixel& pixel : std::span(data(), index(0, height_))) {
    if (pixel.alpha == 255) continue;
    const auto scaled = [&](int channel) {
      // Rounds to the nearest: 200 at alpha 128 is 25727 / 255, so 100.
      return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255);
    };
    pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
  }
}

void Bitmap::whiten() {
  for (Pixel& pixel : std::span(data(), index(0, height_))) {
    pixel.red = pixel.green = pixel.blue = pixel.alpha;
  }
}

Bitmap Bitmap::halved() const {
  // Odd sides round up, so 5 by 3 becomes 3 by 2. The last row or column is then averaged with
  // itself.
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    const Pixel* upper = &at(0, 2 * y);
    const Pixel* lower = &at(0, std::min(2 * y + 1, height_ - 1));
    Pixel* row = &half.at(0, y);
    const std::ptrdiff_t pairs = width_ / 2;
    for (std::ptrdiff_t x = 0; x < pairs; ++x) {
      row[x] = average(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
    }
    if (const int last = width_ - 1; width_ % 2 != 0) {
      row[pairs] = average(upper[last], upper[last], lower[last], lower[last]);
    }
  }
  return half;
}

}  // namespace tolvane
