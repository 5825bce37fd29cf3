/*
 * Loads a named store into `data` at construction and writes it back only when `flush` is called,
 * synced to the storage.
 */
#include "runtime/storage/LocalStore.h"

namespace tolvane {

LocalStore::LocalStore(Files& files, std::string_view name)
    : files_(files), fileName_(fileOf(name)) {
  ObjectFile stored = readObjectFile(files_, fileName_);
  status_ = stored.status;
  if (status_ == FileStatus::Ok && stored.object) data = std::move(*stored.object);
}

FileStatus LocalStore::flush() {
  return writeObjectFile(files_, fileName_, data, Durability::Synced);
}

}  // namespace tolvane
