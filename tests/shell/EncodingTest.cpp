/*
 * Checks that saves survive a round trip through their CBOR form and that damaged or hostile bytes
 * are refused. The helper sealed() builds the checksum trailer independently of the encoder, which
 * lets tests put a valid one under any content and so reach the parser behind it.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

#include "runtime/core/Random.h"
#include "runtime/storage/Encoding.h"
#include "shell/save/SaveData.h"

namespace tolvane {
namespace {

using namespace std::string_literals;
using List = Value::List;

/// `body` with a checksum that holds.
std::string sealed(std::string body) {
  // The trailer is five bytes: 0x1a, the CBOR head of a 32-bit integer, then the CRC-32 of the
  // body with its highest byte first.
  const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  body += '\x1a';
  for (int shift = 24; shift >= 0; shift -= 8) body += static_cast<char>(sum >> shift);
  return body;
}

// Wraps a 1 in `depth` lists. The parentheses in List(1, ...) mean one element; braces would make
// a list of two.
Value nested(int depth) {
  return depth == 0 ? Value(1) : Value(List(1, nested(depth - 1)));
}

// The integers sit on both sides of the points where CBOR needs a longer head, such as 23 and 24
// or 255 and 256. Unset and null must stay distinct.
TEST(Encoding, BringsBackEveryKindOfValue) {
  const Object object{
      {"null", {}},
      {"flags", List{true, false}},
      {"integers", List{0, 23, 24, 255, 256, 65536, -1, -25, INT32_MIN, INT64_MAX, INT64_MIN}},
      {"reals", List{1.0, -0.5, 1.7e12 + 0.25}},
      {"パン", "ミルチェ\0\n"s},
      {"sparse", List{Value::Unset{}, Value(), List{}}},
      {"deep", nested(deepestList)}};
  EXPECT_EQ(decodeObject(encodeObject(object).value()).object, object);
}

TEST(Encoding, IsCborToAnotherReader) {
  const std::string bytes = encodeObject({{"a", List{300, -2, 0.5, true, Value(), "x"}}}).value();
  // The other reader rejects trailing bytes, so the five of the checksum come off first.
  const std::string body = bytes.substr(0, bytes.size() - 5);
  EXPECT_EQ(nlohmann::json::from_cbor(body).dump(), R"({"a":[300,-2,0.5,true,null,"x"]})");
  EXPECT_EQ(bytes, sealed(body));
}

TEST(Encoding, NoticesEveryFlippedBitAndEveryCut) {
  // The cuts start with an empty input, and the flips reach into the checksum itself.
  const std::string sound = encodeObject(SaveData::firstRunDefaults()).value();
  for (std::size_t place = 0; place < sound.size(); ++place) {
    ASSERT_EQ(decodeObject(sound.substr(0, place)).status, FileStatus::Damaged) << place;
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = sound;
      flipped[place] ^= static_cast<char>(1 << bit);
      ASSERT_EQ(decodeObject(flipped).status, FileStatus::Damaged) << place;
    }
  }
}

TEST(Encoding, RefusesHostileContentUnderAGoodChecksum) {
  // Opens a map with one entry under the key "k"; each body that uses it supplies the value.
  const std::string key = "\xa1\x61k";
  const std::string huge(8, '\xff');
  const std::string bodies[] = {
      key + std::string(500'000, '\x81') + '\x01',  // lists in lists
      key + '\x9b' + huge,                          // a list that claims to be endless
      key + '\x7b' + huge,                          // and a text
      key + '\x1b' + huge,                          // an integer too large
      key + "\x01\x01",                             // something after the end
      "\xa1\x01\x01"s,                              // a key that is no text
      key + "\x7a\x00\x10\x00\x00"s + std::string(largestEncoding, 'x'),
  };
  for (const std::string& body : bodies) {
    EXPECT_EQ(decodeObject(sealed(body)).status, FileStatus::Damaged) << body.size();
  }
}

TEST(Encoding, WhateverItAcceptsMakesASaveThatCanBeWrittenAgain) {
  const std::string sound = encodeObject(SaveData::firstRunDefaults()).value();
  Random random(1);
  int accepted = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string body = sound.substr(0, sound.size() - 5);
    body[random.below(body.size())] = static_cast<char>(random.below(256));
    // The checksum is made anew, so only the parser can object. What passes must still give a
    // stage within range.
    if (const auto object = decodeObject(sealed(body)).object) {
      ++accepted;
      ASSERT_LT(SaveData::readFrom(*object).lastSelectedStage, Balance::totalStages);
      ASSERT_TRUE(encodeObject(*object));
    }
  }
  // Guards against a decoder that refuses nearly everything, with which the checks above would
  // hardly run.
  EXPECT_GT(accepted, 1000);
}

// The list is one level too deep; the text alone fills the limit, leaving no room for its key and
// checksum.
TEST(Encoding, WritesNothingThatItWouldNotRead) {
  EXPECT_FALSE(encodeObject({{"deep", nested(deepestList + 1)}}));
  EXPECT_FALSE(encodeObject({{"long", std::string(largestEncoding, 'x')}}));
}

}  // namespace
}  // namespace tolvane
