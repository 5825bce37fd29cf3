#include "shell/save/MyFileObject.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "shell/save/SaveFiles.h"

namespace tolvane {
namespace {

constexpr const char* counterKey = "savelastIterator";
constexpr const char* versionKey = "used_mfo_version_no_logx";
constexpr const char* legacyMergedKey = "oldSharedObjectDataConvertedFlg";
constexpr const char* version = "1.0.6";
/// A copy that lags by more flushes than this is rewritten at the start.
constexpr std::int64_t toleratedLag = 5;
/// Past this the copies are numbered anew, so that the counter never stops at its top. Play gets
/// nowhere near it, so only a damaged or edited copy does.
constexpr int highestCounter = std::numeric_limits<int>::max() / 2;

/// A copy that an early version of the game left behind.
struct DatedCopy {
  Object object;
  std::chrono::milliseconds date;
  std::string_view from;
};

int counterOf(const Object& object) {
  return valueAt(object, counterKey).toInt();
}

Object blankObject() {
  return {{counterKey, 1}};
}

std::optional<DatedCopy> dated(ObjectFile file, std::optional<std::chrono::milliseconds> date,
                               std::string_view from) {
  if (!file.object || !date) return std::nullopt;
  return DatedCopy{std::move(*file.object), *date, from};
}

/// `favoured` wins a tie.
std::optional<DatedCopy> laterOf(std::optional<DatedCopy> favoured,
                                 std::optional<DatedCopy> other) {
  return !favoured || (other && other->date > favoured->date) ? other : favoured;
}

/// The game's own saves count their flushes; those of early versions did not.
bool counts(const ObjectFile& file) {
  return file.object && counterOf(*file.object) > 0;
}

/// A copy from before the days of the counter and the marker.
std::optional<DatedCopy> findOldCopy(SaveFiles& files, ObjectFile primary, ObjectFile secondary) {
  const auto ifOld = [&](ObjectFile file, std::string_view suffix) {
    if (file.object && counterOf(*file.object) != 0) file.object.reset();
    return dated(std::move(file), files.modified(suffix), suffix);
  };
  auto primaryCopy = ifOld(std::move(primary), SaveFiles::primary);
  if (!files.exists(SaveFiles::secondary)) return primaryCopy;
  return laterOf(ifOld(std::move(secondary), SaveFiles::secondary), std::move(primaryCopy));
}

}  // namespace

MyFileObject& MyFileObject::getLocal(Registry& registry, std::string_view fileName) {
  auto& store = registry.stores_[std::string(fileName)];
  if (!store) store = std::make_unique<MyFileObject>(PrivateLockClass{}, registry, fileName);
  return *store;
}

MyFileObject::MyFileObject(PrivateLockClass, Registry& registry, std::string_view fileName)
    : files_(std::make_unique<SaveFiles>(registry.files_, fileName, registry.LESS_MEMORY_FLG)) {
  adopt(blankObject());
  if (files_->exists(SaveFiles::marker)) {
    load(files_->read(SaveFiles::primary), files_->readSecondary());
  } else {
    startForTheFirstTime();
  }
  if (refusesWrites()) return;
  mergeLegacyStore();
  mergeReserveFiles();
}

MyFileObject::~MyFileObject() = default;

bool MyFileObject::flush(Durability durability) {
  if (refusesWrites()) return false;
  if (counter_ < std::numeric_limits<int>::max()) ++counter_;
  object_[counterKey] = counter_;
  // The files that a merge came from go once it is stored, so they must not come back after a
  // power cut.
  if (!migrated_.empty()) durability = Durability::Synced;
  const bool written = writePrimary(durability);
  // From now on the next start loads this copy.
  if (written && counter_ > secondaryAtMost_) removeMigrated();
  return written;
}

const Object& MyFileObject::object() {
  data.writeChanges(agreed_, object_);
  agreed_ = data;
  return object_;
}

void MyFileObject::assign(const Object& keys) {
  Object merged = object();
  for (const auto& [key, value] : keys) merged[key] = value;
  adopt(std::move(merged));
}

void MyFileObject::load(ObjectFile primary, ObjectFile secondary) {
  if (!primary.object && !secondary.object) {
    // A sound file without an object in it holds no progress that could be buried.
    if (primary.status != FileStatus::Ok) {
      beginAnew(primary.status != FileStatus::Missing, secondary.status != FileStatus::Missing);
    }
    return;
  }

  const bool both = primary.object && secondary.object;
  const std::int64_t lead =
      both ? std::int64_t{counterOf(*primary.object)} - counterOf(*secondary.object) : 0;
  const bool primaryWins = !secondary.object || lead > 0;
  if (secondary.object) secondaryAtMost_ = counterOf(*secondary.object);
  adopt(primaryWins ? *primary.object : *secondary.object);
  counter_ = counterOf(object_);

  if (counter_ > highestCounter) {
    renumber(primaryWins);
  } else if (!both || std::abs(lead) > toleratedLag) {
    if (primaryWins) {
      writeSecondary(true);
    } else {
      writePrimary(Durability::Synced);
    }
  }
  files_->remove(SaveFiles::errorLog);
}

/// Numbers both copies from 1 again. The copy that loaded goes last, so that it wins until both are
/// written. If either write fails, the counter goes on from the top.
void MyFileObject::renumber(bool primaryLoaded) {
  const int top = counter_;
  counter_ = 1;
  object_[counterKey] = counter_;
  if (writeBothCopies(primaryLoaded, true)) return;
  counter_ = top;
  object_[counterKey] = counter_;
  // No flush can pass a secondary copy at the top, so none may claim to have saved.
  DENY_FLG = secondaryAtMost_ == std::numeric_limits<int>::max();
}

/// Neither copy can be read. Refusing to write would keep them for whoever can mend them, but the
/// game would never save again, so they are kept under other names instead and the game begins
/// anew. Only when they cannot be moved does it refuse, as nothing may be written over them.
void MyFileObject::beginAnew(bool primaryFile, bool secondaryStore) {
  DENY_FLG = !files_->setAside(primaryFile, secondaryStore) || !initialize();
  files_->writeSign(SaveFiles::errorLog);
}

bool MyFileObject::initialize() {
  if (!files_->writePrimary(blankObject(), Durability::Synced)) return false;
  files_->replaceSecondary(blankObject());
  secondaryAtMost_ = std::max(secondaryAtMost_, counterOf(blankObject()));
  if (!files_->writeSign(SaveFiles::marker)) return false;
  files_->remove(SaveFiles::errorLog);
  return true;
}

void MyFileObject::startForTheFirstTime() {
  ObjectFile primary = files_->read(SaveFiles::primary);
  ObjectFile secondary = files_->readSecondary();
  // Only the marker was lost, so the copies are the player's save.
  if (counts(primary) || counts(secondary)) {
    load(std::move(primary), std::move(secondary));
    files_->writeSign(SaveFiles::marker);
    return;
  }

  const bool damaged[] = {primary.status == FileStatus::Damaged,
                          secondary.status == FileStatus::Damaged};
  const auto old = findOldCopy(*files_, std::move(primary), std::move(secondary));
  if (old && !files_->atFault()) {
    adoptOldCopy(old->object, old->from == SaveFiles::primary);
  } else if (damaged[0] || damaged[1]) {
    beginAnew(damaged[0], damaged[1]);
  } else {
    DENY_FLG = !initialize();
  }
}

/// The copy that it came from is written over last, and the marker after it, so that a start cut
/// short at any step leaves the next one either the old copy or the adopted one. A start that
/// wrote nothing still goes on saving: its first flush holds the old copy's keys.
void MyFileObject::adoptOldCopy(const Object& old, bool fromPrimary) {
  assign(old);
  if (writeBothCopies(fromPrimary, false) && files_->writeSign(SaveFiles::marker)) {
    files_->remove(SaveFiles::errorLog);
  }
}

void MyFileObject::mergeLegacyStore() {
  if (valueAt(object_, legacyMergedKey).toInt() != 0) return;
  Object legacy = files_->readLegacy();
  if (valueAt(legacy, "install").toInt() != 1) return;
  legacy[legacyMergedKey] = 1;
  assign(legacy);
  flush(Durability::Synced);
}

void MyFileObject::mergeReserveFiles() {
  const auto take = [this](std::string_view suffix) {
    const auto date = files_->modified(suffix);
    return dated(files_->read(suffix), date, suffix);
  };
  auto first = take(SaveFiles::reserve1);
  const auto chosen = laterOf(std::move(first), take(SaveFiles::reserve2));
  if (files_->atFault()) return;
  // The merged file goes last, so that no start can find the other one alone.
  migrated_ = {SaveFiles::reserve1, SaveFiles::reserve2};
  if (chosen && chosen->from == SaveFiles::reserve1) std::swap(migrated_[0], migrated_[1]);
  if (!chosen) return removeMigrated();
  assign(chosen->object);
  // A flush that only ties with the secondary copy loses to it at the next start, so then that
  // copy takes the keys too. Should neither be written, a later flush that wins removes the files.
  if (flush(Durability::Synced) && !migrated_.empty() && writeSecondary(true)) removeMigrated();
}

/// In order, and a file that is still there stays for the next flush that loads.
void MyFileObject::removeMigrated() {
  while (!migrated_.empty() && files_->remove(migrated_.front())) {
    migrated_.erase(migrated_.begin());
  }
}

void MyFileObject::adopt(Object object) {
  object_ = std::move(object);
  data = agreed_ = SaveData::readFrom(object_);
}

bool MyFileObject::writePrimary(Durability durability) {
  object_[versionKey] = version;
  return files_->writePrimary(object(), durability);
}

bool MyFileObject::writeSecondary(bool mirroring) {
  const Object& object = this->object();
  const bool written =
      mirroring ? files_->mirrorToSecondary(object) : files_->replaceSecondary(object);
  // A write that failed may still have landed.
  const int counter = counterOf(object);
  secondaryAtMost_ = written ? counter : std::max(secondaryAtMost_, counter);
  return written;
}

/// Until the second write lands, the copy written last holds what it held.
bool MyFileObject::writeBothCopies(bool primaryLast, bool mirroring) {
  const auto write = [&](bool primaryFile) {
    return primaryFile ? writePrimary(Durability::Synced) : writeSecondary(mirroring);
  };
  return write(!primaryLast) && write(primaryLast);
}

bool MyFileObject::refusesWrites() const {
  return DENY_FLG || files_->atFault();
}

}  // namespace tolvane
