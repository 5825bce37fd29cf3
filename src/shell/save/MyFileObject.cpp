#include "shell/save/MyFileObject.h"

#include <limits>

#include "shell/save/SaveFiles.h"

namespace tolvane {
namespace {

constexpr const char* counterKey = "savelastIterator";
constexpr const char* versionKey = "used_mfo_version_no_logx";
constexpr const char* legacyMergedKey = "oldSharedObjectDataConvertedFlg";
constexpr const char* version = "1.0.6";
/// A copy that lags by more flushes than this is rewritten at the start.
constexpr std::int64_t toleratedLag = 5;

/// A copy that an early version of the game left behind.
struct DatedCopy {
  Object object;
  std::chrono::milliseconds date;
};

int counterOf(const Object& object) {
  return valueAt(object, counterKey).toInt();
}

Object blankObject() {
  return {{counterKey, 1}};
}

std::optional<DatedCopy> dated(ObjectFile file, std::optional<std::chrono::milliseconds> date) {
  if (!file.object || !date) return std::nullopt;
  return DatedCopy{std::move(*file.object), *date};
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
    return dated(std::move(file), files.modified(suffix));
  };
  auto primaryCopy = ifOld(std::move(primary), SaveFiles::primary);
  if (!files.exists(SaveFiles::secondary)) return primaryCopy;
  return laterOf(ifOld(std::move(secondary), SaveFiles::secondary), std::move(primaryCopy));
}

bool initialize(SaveFiles& files) {
  if (!files.writePrimary(blankObject(), Durability::Synced)) return false;
  files.replaceSecondary(blankObject());
  if (!files.writeSign(SaveFiles::marker)) return false;
  files.remove(SaveFiles::errorLog);
  return true;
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
  return writePrimary(durability);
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
    if (primary.status != FileStatus::Ok) beginAnew(primary.status, secondary.status);
    return;
  }

  const bool both = primary.object && secondary.object;
  const std::int64_t lead =
      both ? std::int64_t{counterOf(*primary.object)} - counterOf(*secondary.object) : 0;
  const bool primaryWins = !secondary.object || lead > 0;
  adopt(primaryWins ? *primary.object : *secondary.object);
  counter_ = counterOf(object_);

  if (!both || std::abs(lead) > toleratedLag) {
    if (primaryWins) {
      files_->mirrorToSecondary(object_);
    } else {
      writePrimary(Durability::Synced);
    }
  }
  files_->remove(SaveFiles::errorLog);
}

/// Neither copy can be read. Refusing to write would keep them for whoever can mend them, but the
/// game would never save again, so they are kept under other names instead and the game begins
/// anew. Only when they cannot be moved does it refuse, as nothing may be written over them.
void MyFileObject::beginAnew(FileStatus primary, FileStatus secondary) {
  const bool movedAside =
      files_->setAside(primary != FileStatus::Missing, secondary != FileStatus::Missing);
  DENY_FLG = !movedAside || !initialize(*files_);
  files_->writeSign(SaveFiles::errorLog);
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

  const auto old = findOldCopy(*files_, std::move(primary), std::move(secondary));
  const bool initialized = initialize(*files_);
  if (old && !files_->atFault()) {
    assign(old->object);
    writePrimary(Durability::Synced);
    files_->mirrorToSecondary(object_);
  } else {
    DENY_FLG = !initialized;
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
    auto copy = dated(files_->read(suffix), date);
    files_->remove(suffix);
    return copy;
  };
  auto first = take(SaveFiles::reserve1);
  const auto chosen = laterOf(std::move(first), take(SaveFiles::reserve2));
  if (!chosen || files_->atFault()) return;
  assign(chosen->object);
  flush(Durability::Synced);
}

void MyFileObject::adopt(Object object) {
  object_ = std::move(object);
  data = agreed_ = SaveData::readFrom(object_);
}

bool MyFileObject::writePrimary(Durability durability) {
  object_[versionKey] = version;
  return files_->writePrimary(object(), durability);
}

bool MyFileObject::refusesWrites() const {
  return DENY_FLG || files_->atFault();
}

}  // namespace tolvane
