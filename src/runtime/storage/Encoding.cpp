/*
 * Turns an object into CBOR bytes and back, within fixed limits of size and depth. `Writer`
 * appends each item as a head (kind, size and argument) and then its content, and adds a checksum
 * over the finished map. Decoding tests the size and the checksum first, and then `Reader` eats
 * the bytes head by head and must use up all of them. Either side throws `Unfit` from whatever
 * depth it has reached, and the two entry points turn it into an empty result or `Damaged`.
 */
#include "runtime/storage/Encoding.h"

#include <zlib.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace tolvane {
namespace {

/// The top three bits of an item's first byte.
enum Major : std::uint8_t { Unsigned, Negative, Bytes, Text, Array, Map, Tag, Simple };
/// The other five: below `OneByte` they are the item's argument, else they tell its size.
enum Minor : std::uint8_t {
  False = 20,
  True,
  Null,
  Undefined,
  OneByte,
  TwoBytes,
  FourBytes,
  EightBytes
};

// One head byte and the four bytes of the CRC.
constexpr std::size_t checksumSize = 5;

/// Thrown by the writer and the reader, and caught in this file.
struct Unfit {};

// 24 to 27 give 1, 2, 4 and 8 bytes; a smaller `minor` is itself the argument, so nothing follows.
constexpr int argumentSize(std::uint8_t minor) {
  return minor < OneByte ? 0 : 1 << (minor - OneByte);
}

class Writer {
 public:
  std::string bytes;

  void object(const Object& object) {
    head(Map, object.size());
    for (const auto& [key, value] : object) {
      write(key);
      write(value);
    }
  }

  void checksumOf(std::string_view data) {
    // Four bytes even when the CRC is small, since the reader cuts off a fixed `checksumSize`. The
    // CRC is computed before `head` appends, so `data` may view `bytes` itself.
    head(Unsigned, FourBytes, crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
  }

 private:
  void head(Major major, std::uint8_t minor, std::uint64_t argument) {
    // A map of three entries starts with 5 << 5 | 3, which is 0xa3.
    bytes += static_cast<char>(major << 5 | minor);
    for (int left = argumentSize(minor); left-- > 0;) {
      bytes += static_cast<char>(argument >> 8 * left);
    }
  }

  void head(Major major, std::uint64_t argument) {
    if (argument < OneByte) return head(major, static_cast<std::uint8_t>(argument), 0);
    if (argument <= 0xff) return head(major, OneByte, argument);
    if (argument <= 0xffff) return head(major, TwoBytes, argument);
    head(major, argument <= 0xffff'ffff ? FourBytes : EightBytes, argument);
  }

  void write(const Value& value) {
    std::visit([this](const auto& held) { write(held); }, value.held);
  }
  void write(std::monostate) { head(Simple, Null); }
  void write(Value::Unset) { head(Simple, Undefined); }
  void write(bool flag) { head(Simple, flag ? True : False); }
  void write(double real) { head(Simple, EightBytes, std::bit_cast<std::uint64_t>(real)); }
  void write(std::int64_t integer) {
    if (integer < 0) {
      // -1 becomes 0 and -500 becomes 499; even the smallest integer fits without overflow.
      head(Negative, -1 - integer);
    } else {
      head(Unsigned, integer);
    }
  }
  void write(const std::string& text) {
    head(Text, text.size());
    bytes += text;
  }
  void write(const Value::List& list) {
    // The depth is not restored on a throw, as the whole writer is given up then.
    if (++depth_ > deepestList) throw Unfit{};
    head(Array, list.size());
    for (const Value& item : list) write(item);
    --depth_;
  }

  int depth_ = 0;
};

/// Reads the part of CBOR that `Writer` writes.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  std::optional<Object> document() {
    std::optional<Object> object;
    if (const Head first = head(); first.major == Map) {
      object = entries(first.argument);
    } else {
      // Another kind of item is still read through to prove it sound, but yields no object.
      value(first, 0);
    }
    if (!rest_.empty()) throw Unfit{};
    return object;
  }

 private:
  struct Head {
    Major major;
    std::uint8_t minor;
    std::uint64_t argument;
  };

  std::string_view take(std::uint64_t size) {
    if (size > rest_.size()) throw Unfit{};
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  Head head() {
    const auto first = static_cast<std::uint8_t>(take(1)[0]);
    const std::uint8_t minor = first & 0x1f;
    if (minor > EightBytes) throw Unfit{};
    std::uint64_t argument = minor < OneByte ? minor : 0;
    for (const char byte : take(argumentSize(minor))) {
      argument = argument << 8 | static_cast<std::uint8_t>(byte);
    }
    return {static_cast<Major>(first >> 5), minor, argument};
  }

  Object entries(std::uint64_t count) {
    Object object;
    for (; count > 0; --count) {
      const Head key = head();
      if (key.major != Text) throw Unfit{};
      const std::string name(take(key.argument));
      // A repeated key keeps its last value. Lists count their depth from 0 here, as in the
      // writer.
      object[name] = value(head(), 0);
    }
    return object;
  }

  Value value(const Head& item, int depth) {
    if (item.major == Text) return std::string(take(item.argument));
    if (item.major == Array) return list(item.argument, depth + 1);
    if (item.major == Simple) return simple(item);
    // What is left must be an integer. The bound keeps the cast, and the -1 - integer after it,
    // from overflowing.
    if (item.major > Negative || item.argument > std::numeric_limits<std::int64_t>::max()) {
      throw Unfit{};
    }
    const auto integer = static_cast<std::int64_t>(item.argument);
    return item.major == Negative ? -1 - integer : integer;
  }

  Value::List list(std::uint64_t count, int depth) {
    if (depth > deepestList) throw Unfit{};
    // Grown item by item, since the count may be a lie.
    Value::List items;
    for (; count > 0; --count) items.push_back(value(head(), depth));
    return items;
  }

  static Value simple(const Head& item) {
    if (item.minor == False || item.minor == True) return item.minor == True;
    if (item.minor == Null) return {};
    if (item.minor == Undefined) return Value::Unset{};
    if (item.minor == EightBytes) return std::bit_cast<double>(item.argument);
    throw Unfit{};
  }

  std::string_view rest_;
};

}  // namespace

std::optional<std::string> encodeObject(const Object& object) try {
  constexpr std::size_t roomForASave = 2048;
  Writer writer;
  writer.bytes.reserve(roomForASave);
  writer.object(object);
  writer.checksumOf(writer.bytes);
  // The checksum counts towards the limit, just as `decodeObject` measures it.
  if (writer.bytes.size() > largestEncoding) return std::nullopt;
  return std::move(writer.bytes);
} catch (Unfit) {
  return std::nullopt;
}

ObjectFile decodeObject(std::string_view bytes) try {
  if (bytes.size() < checksumSize || bytes.size() > largestEncoding) throw Unfit{};
  const std::string_view body = bytes.substr(0, bytes.size() - checksumSize);
  Writer expected;
  expected.checksumOf(body);
  // Comparing encoded bytes checks the checksum's head as well as its value.
  if (!bytes.ends_with(expected.bytes)) throw Unfit{};
  return {FileStatus::Ok, Reader(body).document()};
} catch (Unfit) {
  return {FileStatus::Damaged};
}

}  // namespace tolvane
