/*
 * Reads and writes whole objects as encoded files. A write goes to a draft beside the target and
 * is renamed over it only when written and closed without error, so a failure before that leaves
 * the old content.
 */
#include "runtime/storage/ObjectFile.h"

#include "runtime/device/Files.h"
#include "runtime/storage/Encoding.h"

namespace tolvane {
namespace {

FileStatus write(Files& files, const std::string& name, std::string_view bytes, bool synced) {
  const auto file = files.open(name, Files::Mode::Overwrite);
  if (!file) return FileStatus::Failed;
  // A failed write still goes on to `close`, whose own failure takes precedence.
  const bool written = file->write(bytes) && (!synced || file->sync());
  if (!file->close()) return FileStatus::CloseFailed;
  return written ? FileStatus::Ok : FileStatus::Failed;
}

}  // namespace

ObjectFile readObjectFile(Files& files, const std::string& name) {
  if (!files.exists(name)) return {FileStatus::Missing};
  const auto file = files.open(name, Files::Mode::Read);
  if (!file) return {FileStatus::Failed};
  // One byte more than fits tells a file that is too long.
  const auto bytes = file->read(largestEncoding + 1);
  ObjectFile result = bytes ? decodeObject(*bytes) : ObjectFile{FileStatus::Failed};
  // A decoded object stays in the result; only the status changes.
  if (!file->close()) result.status = FileStatus::CloseFailed;
  return result;
}

FileStatus writeObjectFile(Files& files, const std::string& name, const Object& object,
                           Durability durability) {
  const auto bytes = encodeObject(object);
  return bytes ? replaceFile(files, name, *bytes, durability) : FileStatus::Failed;
}

FileStatus replaceFile(Files& files, const std::string& name, std::string_view bytes,
                       Durability durability) {
  const bool synced = durability == Durability::Synced;
  const std::string draft = name + ".new";
  FileStatus status = write(files, draft, bytes, synced);
  if (status == FileStatus::Ok && !files.rename(draft, name)) status = FileStatus::Failed;
  if (status != FileStatus::Ok) {
    files.remove(draft);
    return status;
  }
  // By now the new bytes are in place, so a failed sync reports `Failed` although the file already
  // holds them.
  return !synced || files.sync() ? FileStatus::Ok : FileStatus::Failed;
}

}  // namespace tolvane
