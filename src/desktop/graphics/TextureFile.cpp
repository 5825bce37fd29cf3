/*
 * Unpacks a packed picture into the caller's bitmap, and throws when its header or its length does
 * not fit.
 */
#include "desktop/graphics/TextureFile.h"

#include <SDL_endian.h>
#include <lz4.h>

#include <cstring>

#include "runtime/assets/AssetError.h"
#include "runtime/assets/Markup.h"

namespace tolvane {
namespace {

constexpr std::uint32_t longestSide = 4096;

}  // namespace

void readTextureFile(const std::filesystem::path& file, Bitmap& bitmap) {
  const std::string bytes = readAssetFile(file);
  const auto broken = [&] { return AssetError(file.string(), "is not a texture"); };

  std::uint32_t sides[2];
  if (bytes.size() < sizeof sides) throw broken();
  std::memcpy(sides, bytes.data(), sizeof sides);
  for (std::uint32_t& side : sides) {
    side = SDL_SwapLE32(side);
    // Checked before the bitmap takes its shape. Even at four bytes a pixel, 4096 by 4096 makes
    // 67,108,864 bytes, which an `int` holds.
    if (side == 0 || side > longestSide) throw broken();
  }

  bitmap.reshape(static_cast<int>(sides[0]), static_cast<int>(sides[1]));
  const int size = bitmap.bytesPerRow() * bitmap.height();
  // Too few bytes are refused like a corrupt block. By then `bitmap` already has its new shape.
  if (LZ4_decompress_safe(bytes.data() + sizeof sides, reinterpret_cast<char*>(bitmap.data()),
                          static_cast<int>(bytes.size() - sizeof sides), size) != size) {
    throw broken();
  }
}

}  // namespace tolvane
