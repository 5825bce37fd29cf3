// Whatever a save file holds, the game gets values that it can use, and can save them again.

#include <zlib.h>

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "runtime/storage/Encoding.h"
#include "shell/save/SaveData.h"

namespace tolvane {
namespace {

/// No fuzzer guesses a checksum.
std::string withChecksum(std::string bytes) {
  // The sum covers only the bytes before the 0x1a and is appended with its highest byte first, so
  // a sum of 0x11223344 ends the file in 1a 11 22 33 44.
  const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  bytes += '\x1a';
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(sum >> shift);
  return bytes;
}

// Leaves off the tail, whose five bytes are measured on an empty string. The mutator changes the
// body, and `withChecksum` then gives it a tail that fits again.
std::string bodyOfARealSave() {
  Object save = SaveData::firstRunDefaults();
  save["myBreads"] = Value::List(Balance::totalMyBread, 1);
  save["releaseAnimation"] = save["releaseStageAnimation"] = Value::List{1, 2};
  const std::string bytes = encodeObject(save).value();
  return bytes.substr(0, bytes.size() - withChecksum("").size());
}

// NaN fails both comparisons, so it counts as out of range.
bool upTo(double highest, double value) {
  return value >= 0 && value <= highest;
}

template <class List>
bool allUpTo(double highest, const List& list) {
  return std::ranges::all_of(list, [=](double value) { return upTo(highest, value); });
}

void checkRanges(const SaveData& save) {
  constexpr int lastStage = Balance::lastStage;
  constexpr double year2100 = 4.1e9;
  // Half of what a 32-bit int can hold: a count at this limit can still grow by a billion before
  // it overflows.
  constexpr int roomToCountOn = 1 << 30;

  assert(upTo(1, save.ini) && upTo(1, save.install));
  assert(upTo(Balance::MAX_Flour, save.flour));
  assert(upTo(Balance::MAX_Money, save.money));
  assert(upTo(Balance::MAX_Wheat, save.wheatCount));
  assert(upTo(roomToCountOn, save.totalBakedBreadCount));
  assert(upTo(year2100, save.lastAppData));
  // These two are in milliseconds and `lastAppData` is in seconds, hence the factor of 1000.
  assert(upTo(year2100 * 1000, save.lastWheatGrowTime));
  assert(upTo(year2100 * 1000, save.interTimeNum));

  assert(save.myBreads.size() <= Balance::totalMyBread);
  assert(allUpTo(Balance::totalBreadKinds - 1, save.myBreads));
  assert(allUpTo(Balance::MAX_Bread, save.stockBreads));
  assert(allUpTo(Balance::MAX_Bread, save.cookingBreads));
  assert(allUpTo(year2100, save.cookWaitingTimes));
  assert(allUpTo(Balance::MAX_Level - 1, save.breadLevels));
  assert(allUpTo(Balance::totalFilledKinds - 1, save.releaseAnimation));

  assert(upTo(lastStage, save.lastSelectedStage));
  assert(allUpTo(lastStage - 1, save.releaseStageAnimation));
  for (int stage = 0; stage <= lastStage; ++stage) {
    assert(upTo(Balance::missionNeedCount[stage], save.missionPassage[stage]));
    assert(upTo(Balance::bossMAXHPArray[stage], save.bossHP[stage]));
  }
}

Object savedAndLoaded(const Object& object) {
  // An object that cannot be encoded or read back makes `value()` throw, which ends the run just
  // as a failed assertion does.
  return decodeObject(encodeObject(object).value()).object.value();
}

void checkFile(std::string_view bytes) {
  const ObjectFile file = decodeObject(bytes);
  // Refusing a file is a fair answer. Only an accepted one has to pass the checks below.
  if (!file.object) return;
  assert(file.status == FileStatus::Ok);
  // Compared as bytes, since NaN differs from itself.
  assert(encodeObject(savedAndLoaded(*file.object)) == encodeObject(*file.object));

  const SaveData save = SaveData::readFrom(*file.object);
  checkRanges(save);
  // Starts empty, which reads as the defaults, so `writeChanges` stores just the values that
  // differ from them. Reading it back must fill in the rest.
  Object mended;
  save.writeChanges(SaveData::readFrom(mended), mended);
  assert(SaveData::readFrom(savedAndLoaded(mended)) == save);
}

}  // namespace
}  // namespace tolvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  tolvane::checkFile(bytes);
  // The raw bytes try out the checks on the file itself, while this call gets past the checksum to
  // the values.
  tolvane::checkFile(tolvane::withChecksum(bytes));
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

/// Now and then starts over from a real save: from nothing, a key with a list is hardly ever hit.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  if (seed % 64 == 0) {
    static const std::string real = tolvane::bodyOfARealSave();
    // `copy` stops at `room`, so a longer save arrives cut short. It is still mutated below, so
    // that each fresh start differs.
    size = real.copy(reinterpret_cast<char*>(data), room);
  }
  return LLVMFuzzerMutate(data, size, room);
}
