#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/ObjectFile.h"
#include "shell/save/SaveData.h"

namespace tolvane {

class SaveFiles;

/// The save store. It keeps a primary file, written at every flush, and a secondary copy, brought
/// up to date at the start; a counter in each tells which is the newer.
class MyFileObject {
  struct PrivateLockClass {};

 public:
  /// What the stores of one run share.
  class Registry {
   public:
    explicit Registry(Files& files) : files_(files) {}

   private:
    friend class MyFileObject;

    Files& files_;
    std::map<std::string, std::unique_ptr<MyFileObject>, std::less<>> stores_;
    /// The storage itself is at fault, so no store writes anything more.
    bool LESS_MEMORY_FLG = false;
  };

  /// The first request for a name loads the store; later ones return the same.
  static MyFileObject& getLocal(Registry& registry, std::string_view fileName);

  MyFileObject(PrivateLockClass, Registry& registry, std::string_view fileName);
  ~MyFileObject();

  SaveData data;

  /// True when the primary file was written. Otherwise `data` lives on in memory alone.
  bool flush(Durability durability = Durability::Cached);

  /// Every key as the next flush would store it, also those that `data` has no field for.
  const Object& object();
  /// Writes keys by name, as they come; `data` shows them as safe values.
  void assign(const Object& keys);

 private:
  void load(ObjectFile primary, ObjectFile secondary);
  void renumber(bool primaryLoaded);
  void beginAnew(bool primaryFile, bool secondaryStore);
  bool initialize();
  void startForTheFirstTime();
  void adoptOldCopy(const Object& old, bool fromPrimary);
  void mergeLegacyStore();
  void mergeReserveFiles();
  void removeMigrated();
  void adopt(Object object);
  bool writePrimary(Durability durability);
  /// Mirroring keeps the keys that only the secondary copy has, as null.
  bool writeSecondary(bool mirroring);
  /// The other copy first, then the primary file or the secondary store as `primaryLast` says.
  bool writeBothCopies(bool primaryLast, bool mirroring);
  bool refusesWrites() const;

  std::unique_ptr<SaveFiles> files_;
  Object object_;
  /// `data` as it was when it last agreed with `object_`.
  SaveData agreed_;
  int counter_ = 0;
  /// No more than the counter that the secondary copy holds. A copy that counts past it loads.
  int secondaryAtMost_ = std::numeric_limits<int>::min();
  /// Files that a merge came from, to be removed in this order once a copy that loads holds their
  /// keys.
  std::vector<std::string_view> migrated_;
  /// The load failed and the copies could not be moved aside, or the counter cannot pass the
  /// secondary copy. Writing now could bury progress that a later start can still read, or would
  /// store nothing that loads.
  bool DENY_FLG = false;
};

}  // namespace tolvane
