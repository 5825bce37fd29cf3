#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/storage/ObjectFile.h"

namespace tolvane {

// A stored object is two CBOR items (RFC 8949): a map, and the CRC-32 of the map's bytes as an
// unsigned integer of four bytes. A list's unset position is CBOR's `undefined`.

inline constexpr std::size_t largestEncoding = 1 << 20;
/// How many lists may lie one inside another.
inline constexpr int deepestList = 16;

/// Nothing for an object too large or too deep to be read back.
std::optional<std::string> encodeObject(const Object& object);
/// `Ok` or `Damaged`, whatever the bytes are.
ObjectFile decodeObject(std::string_view bytes);

}  // namespace tolvane
