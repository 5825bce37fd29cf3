#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/storage/ObjectFile.h"

namespace tolvane {

/// The files of one save store, each named by the store's name and a suffix. Once the storage has
/// shown itself at fault, nothing more is written or deleted.
class SaveFiles {
 public:
  static constexpr std::string_view primary = "_prim";
  /// The name of a local store. An early version of the game kept a file of this name too.
  static constexpr std::string_view secondary = "_seco";
  /// Exists once the store has been set up.
  static constexpr std::string_view marker = "_master";
  static constexpr std::string_view errorLog = "_errorlog";
  static constexpr std::string_view reserve1 = "_reserve1";
  static constexpr std::string_view reserve2 = "_reserve2";

  SaveFiles(Files& files, std::string_view storeName, bool& atFault)
      : files_(files), storeName_(storeName), atFault_(atFault) {}

  bool atFault() const { return atFault_; }
  bool exists(std::string_view suffix) const;
  /// A file that is there but whose date cannot be read puts the storage at fault.
  std::optional<std::chrono::milliseconds> modified(std::string_view suffix);
  /// True once the file is gone.
  bool remove(std::string_view suffix);

  ObjectFile read(std::string_view suffix);
  ObjectFile readSecondary();
  /// The save of an early version of the game, or nothing.
  Object readLegacy();

  bool writePrimary(const Object& object, Durability durability);
  /// Keys that only the secondary copy has stay in it as null. True once it is written.
  bool mirrorToSecondary(const Object& object);
  bool replaceSecondary(const Object& object);
  /// Writes a file that says what it has to say by being there.
  bool writeSign(std::string_view suffix);
  /// Moves the primary file, the secondary store or both out of the way, under names that end in
  /// ".unreadable" and a number that no file in the folder bears yet, so that nothing replaces
  /// them. True once they are moved for good.
  bool setAside(bool primaryFile, bool secondaryStore);

 private:
  std::string nameOf(std::string_view suffix) const { return storeName_ + std::string(suffix); }
  bool succeeded(FileStatus status);
  /// A file that the storage refused to read is left as the next start must find it.
  void checkRead(FileStatus status);

  Files& files_;
  std::string storeName_;
  bool& atFault_;
};

}  // namespace tolvane
