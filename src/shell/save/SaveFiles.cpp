#include "shell/save/SaveFiles.h"

#include "runtime/device/Files.h"
#include "runtime/storage/LocalStore.h"

namespace tolvane {
namespace {

/// Past this, something is wrong with the folder itself.
constexpr int mostSetAside = 999;

}  // namespace

bool SaveFiles::exists(std::string_view suffix) const {
  return files_.exists(nameOf(suffix));
}

std::optional<std::chrono::milliseconds> SaveFiles::modified(std::string_view suffix) {
  auto date = files_.modified(nameOf(suffix));
  // Without its date, a copy or reserve file could be passed over for an older one.
  if (!date && exists(suffix)) atFault_ = true;
  return date;
}

bool SaveFiles::remove(std::string_view suffix) {
  return !atFault_ && (!exists(suffix) || files_.remove(nameOf(suffix)));
}

ObjectFile SaveFiles::read(std::string_view suffix) {
  ObjectFile file = readObjectFile(files_, nameOf(suffix));
  checkRead(file.status);
  return file;
}

ObjectFile SaveFiles::readSecondary() {
  LocalStore store(files_, nameOf(secondary));
  const FileStatus status = store.status();
  checkRead(status);
  if (status != FileStatus::Ok) return {status};
  if (store.data.empty()) return {FileStatus::Missing};
  return {status, std::move(store.data)};
}

Object SaveFiles::readLegacy() {
  LocalStore legacy(files_, storeName_);
  checkRead(legacy.status());
  return std::move(legacy.data);
}

bool SaveFiles::writePrimary(const Object& object, Durability durability) {
  return !atFault_ && succeeded(writeObjectFile(files_, nameOf(primary), object, durability));
}

bool SaveFiles::mirrorToSecondary(const Object& object) {
  Object mirror = object;
  for (const auto& [key, value] : LocalStore(files_, nameOf(secondary)).data) {
    mirror.try_emplace(key);
  }
  return replaceSecondary(mirror);
}

bool SaveFiles::replaceSecondary(const Object& object) {
  if (atFault_) return false;
  LocalStore store(files_, nameOf(secondary));
  store.data = object;
  return store.flush() == FileStatus::Ok;
}

bool SaveFiles::writeSign(std::string_view suffix) {
  constexpr std::string_view bigEndianOne("\0\0\0\1", 4);
  return !atFault_ &&
         succeeded(replaceFile(files_, nameOf(suffix), bigEndianOne, Durability::Synced));
}

bool SaveFiles::setAside(bool primaryFile, bool secondaryStore) {
  if (atFault_) return false;
  const std::string names[] = {nameOf(primary), LocalStore::fileOf(nameOf(secondary))};
  const bool moving[] = {primaryFile, secondaryStore};
  // Both take the same number, one that no earlier start has taken for either.
  for (int number = 1; number <= mostSetAside; ++number) {
    const auto aside = [&](const std::string& name) {
      return name + ".unreadable" + std::to_string(number);
    };
    if (files_.exists(aside(names[0])) || files_.exists(aside(names[1]))) continue;
    for (int copy = 0; copy < 2; ++copy) {
      if (moving[copy] && !files_.rename(names[copy], aside(names[copy]))) return false;
    }
    return files_.sync();
  }
  return false;
}

void SaveFiles::checkRead(FileStatus status) {
  // The file may hold the newest save. Were it repaired, moved aside, taken for an old copy or
  // passed over, the next start would never read it again, or would merge it over what this run
  // saved. Damage is no fault of the storage: taken for one, it could never be repaired, and the
  // game would not save again.
  if (status == FileStatus::Failed || status == FileStatus::CloseFailed) atFault_ = true;
}

bool SaveFiles::succeeded(FileStatus status) {
  if (status == FileStatus::CloseFailed) atFault_ = true;
  return status == FileStatus::Ok;
}

}  // namespace tolvane
