#pragma once

#include <filesystem>

#include "desktop/graphics/Bitmap.h"

namespace tolvane {

/// A picture as the asset build packs it for drawing, which unpacks far faster than a
/// PNG: its width and its height as little-endian 32-bit numbers, then its premultiplied pixels as
/// one LZ4 block. A missing or broken file is an `AssetError`.
void readTextureFile(const std::filesystem::path& file, Bitmap& bitmap);

}  // namespace tolvane
