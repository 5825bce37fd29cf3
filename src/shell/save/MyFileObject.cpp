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

/// A copy from before the days of the counter and the marker.
std::optional<DatedCopy> findOldCopy(SaveFiles& files) {
  const auto ifOld = [&](ObjectFile file, std::string_view suffix) {
    if (file.object && counterOf(*file.object) != 0) file.object.reset();
    return dated(std::move(file), files.modified(suffix));
  };
  auto primary = ifOld(files.read(SaveFiles::primary), SaveFiles::primary);
  if (!files.exists(SaveFiles::secondary)) return primary;
  return laterOf(ifOld(files.readSecondary(), SaveFiles::secondary), std::move(primary));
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
    loadWithMarker();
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

void MyFileObject::loadWithMarker() {
  const ObjectFile primary = files_->read(SaveFiles::primary);
  const ObjectFile secondary = files_->readSecondary();
  if (!primary.object && !secondary.object) {
    // A sound file without an object in it holds no progress that could be buried.
    DENY_FLG = primary.status != FileStatus::Ok;
    if (DENY_FLG) files_->writeSign(SaveFiles::errorLog);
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

void MyFileObject::startForTheFirstTime() {
  const auto old = findOldCopy(*files_);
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
