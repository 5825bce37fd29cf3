/*
 * Runs the save store on a real temporary folder, where a wrapper around the disk logs file
 * operations and makes chosen ones fail. A test lays out files as earlier runs might have left
 * them, launches the store once or several times, and checks what was loaded, what lies on disk
 * and whether a flush succeeds. The store keeps a primary and a secondary copy, ordered by a
 * counter, beside a marker that tells a used folder from a new one. Some tests first record the
 * operations of an undisturbed run and then repeat the run with a failure at each of them.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <limits>

#include "FaultyFiles.h"
#include "desktop/DiskFiles.h"
#include "runtime/core/Time.h"
#include "runtime/storage/LocalStore.h"
#include "scratch/TemporaryFolder.h"
#include "shell/save/MyFileObject.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string primary = "game_prim";
const std::string secondary = "game_seco.store";
const std::string legacy = "game.store";

/// A storage folder on the real disk, and the launches of a game on it.
class Storage {
 public:
  // Each launch stands for a new process: nothing but the files on disk carries over, and
  // references returned by earlier launches are dead.
  MyFileObject& launch(const std::string& failing = "") {
    restartFiles().failing = failing;
    return open("game");
  }
  /// The operation at `step` of the log fails, and when `killed` so does every one after it.
  MyFileObject& launch(std::size_t step, bool killed) {
    FaultyFiles& faulty = restartFiles();
    faulty.failingAt = step;
    faulty.fatal = killed;
    return open("game");
  }
  MyFileObject& open(std::string_view name) {
    if (!registry_) registry_.emplace(*files);
    return MyFileObject::getLocal(*registry_, name);
  }

  void put(const std::string& name, const Object& object, std::chrono::seconds age = 0s) {
    ASSERT_EQ(writeObjectFile(disk, name, object, Durability::Cached), FileStatus::Ok);
    // Times are counted back from one fixed moment, so two files given the same age get equal
    // times, which the ties in later tests rely on.
    last_write_time(folder.path() / name, today_ - age);
  }
  void putCopy(const std::string& name, int counter, int flour) {
    put(name, {{"savelastIterator", counter}, {"flour", flour}});
  }
  void putBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder.path() / name) << bytes;
  }
  std::optional<std::string> getBytes(const std::string& name) const {
    std::ifstream file(folder.path() / name);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  Object get(const std::string& name) { return readObjectFile(disk, name).object.value(); }
  int get(const std::string& name, std::string_view key) { return valueAt(get(name), key).toInt(); }

  TemporaryFolder folder;
  DiskFiles disk{folder.path()};
  std::optional<FaultyFiles> files;

 private:
  FaultyFiles& restartFiles() {
    // The registry was built on the old wrapper, so it has to go before that is replaced; the next
    // open makes a new one.
    registry_.reset();
    return files.emplace(disk);
  }

  std::optional<MyFileObject::Registry> registry_;
  std::filesystem::file_time_type today_ = std::filesystem::file_time_type::clock::now();
};

struct UsedStorage : Storage {
  UsedStorage() { putBytes("game_master", "1"); }
};

TEST(SaveStore, AFirstStartSetsUpBothCopiesAndTheMarker) {
  Storage storage;
  MyFileObject& store = storage.launch();
  const Object blank{{"savelastIterator", 1}};
  EXPECT_EQ(store.object(), blank);
  EXPECT_EQ(storage.get(primary), blank);
  EXPECT_EQ(storage.get(secondary), blank);
  // The length is given because the marker's four bytes begin with zeros, at which a plain literal
  // would end.
  EXPECT_EQ(storage.disk.open("game_master", Files::Mode::Read)->read(9),
            std::string("\0\0\0\1", 4));
  EXPECT_FALSE(storage.disk.exists("game_seco"));
  // A second open of the same name in one run must give the same object, or two stores would write
  // to the same files.
  EXPECT_EQ(&storage.open("game"), &store);

  // The first flush after the setup leaves the counter at 1 and adds one key of the store's own.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(storage.get(primary),
            (Object{{"savelastIterator", 1}, {"used_mfo_version_no_logx", "1.0.6"}}));
}

TEST(SaveStore, LoadsTheNewerCopyAndRepairsOneThatLagsOrIsLost) {
  constexpr int missing = -1;
  constexpr int damaged = -2;
  constexpr int emptied = -3;
  constexpr int primaryFlour = 100;
  constexpr int secondaryFlour = 200;
  // A copy is repaired once it lags by more than five: 10 beside 16 is brought up to 16, 10 beside
  // 15 stays. Equal counters load the secondary. A missing or unreadable copy is rewritten from
  // the other, however low that one's counter is.
  const struct {
    int primary, secondary, flour, primaryAfter, secondaryAfter;
  } cases[] = {
      {16, 10, primaryFlour, 16, 16},     {15, 10, primaryFlour, 15, 10},
      {10, 10, secondaryFlour, 10, 10},   {14, 20, secondaryFlour, 20, 20},
      {14, 19, secondaryFlour, 14, 19},   {3, missing, primaryFlour, 3, 3},
      {3, damaged, primaryFlour, 3, 3},   {missing, 3, secondaryFlour, 3, 3},
      {damaged, 3, secondaryFlour, 3, 3}, {emptied, 3, secondaryFlour, 3, 3},
      {0, 3, secondaryFlour, 0, 3},       {3, 0, primaryFlour, 3, 0},
  };
  // A copy that counts its flushes is the player's even when the marker alone was lost, also
  // beside a copy from before the counter.
  for (const bool marked : {true, false}) {
    for (const auto& row : cases) {
      SCOPED_TRACE(testing::Message() << row.primary << " and " << row.secondary
                                      << (marked ? "" : " without the marker"));
      Storage storage;
      const auto lay = [&](const std::string& name, int counter, int flour) {
        // A missing copy, -1, meets neither condition and leaves no file; damaged and emptied ones
        // get bytes that don't form an object.
        if (counter >= 0) storage.putCopy(name, counter, flour);
        if (counter < missing) storage.putBytes(name, counter == damaged ? "crumbs" : "");
      };
      lay(primary, row.primary, primaryFlour);
      lay(secondary, row.secondary, secondaryFlour);
      storage.putBytes("game_errorlog", "1");
      storage.putBytes(marked ? "game_master" : "game_seco", "1");

      MyFileObject& store = storage.launch();
      EXPECT_EQ(store.data.flour, row.flour);
      EXPECT_EQ(storage.get(primary, "savelastIterator"), row.primaryAfter);
      EXPECT_EQ(storage.get(secondary, "savelastIterator"), row.secondaryAfter);
      EXPECT_FALSE(storage.disk.exists("game_errorlog"));
      EXPECT_TRUE(storage.disk.exists("game_master"));
      EXPECT_TRUE(store.flush());
      // A flush counts on from the higher counter even if that came from the secondary: 14 and 19
      // give 20 in the primary. The negative values lose the max to the readable copy beside them.
      EXPECT_EQ(storage.get(primary, "savelastIterator"), std::max(row.primary, row.secondary) + 1);
    }
  }
}

TEST(SaveStore, TheRepairedSecondaryCopyMirrorsThePrimary) {
  UsedStorage storage;
  storage.putCopy(primary, 9, 100);
  storage.put(secondary, {{"savelastIterator", 1}, {"money", 5}});
  storage.launch();
  // A key that the primary lacks stays in the secondary without a value.
  EXPECT_EQ(storage.get(secondary),
            (Object{{"savelastIterator", 9}, {"flour", 100}, {"money", {}}}));
}

/// What a folder holds in place of each copy: bytes that cannot be read, or nothing.
struct LostCopies {
  std::optional<std::string> primary, secondary;
};

/// Loses both copies twice, each time followed by three launches that save.
void loseBothCopiesTwice(const LostCopies& row, bool marked) {
  Storage storage;
  // The loss number is appended to the bytes, so the two losses leave different contents and a
  // file set aside can be traced to its own loss.
  const auto lose = [&](const std::string& loss) {
    for (const auto& [name, bytes] :
         {std::pair(primary, row.primary), {secondary, row.secondary}}) {
      remove(storage.folder.path() / name);
      if (bytes) storage.putBytes(name, *bytes + loss);
    }
    remove(storage.folder.path() / "game_master");
    if (marked) storage.putBytes("game_master", "1");
  };
  // A second such loss must leave what the first set aside alone.
  for (const std::string loss : {"1", "2"}) {
    lose(loss);
    for (int launch = 0; launch < 3; ++launch) {
      MyFileObject& store = storage.launch();
      if (launch == 0) {
        EXPECT_EQ(store.object(), (Object{{"savelastIterator", 1}}));
      }
      // The launches find 0, 1 and 2: an empty save first, then what the launch before stored.
      EXPECT_EQ(store.data.money, launch);
      // The error log appears at the launch that met the loss and is gone at the next one.
      EXPECT_EQ(storage.disk.exists("game_errorlog"), launch == 0);
      store.data.money = launch + 1;
      // Three times, as the game does as it starts.
      EXPECT_TRUE(store.flush() && store.flush() && store.flush());
    }
  }
  for (const std::string loss : {"1", "2"}) {
    const std::string aside = ".unreadable" + loss;
    // A copy that was absent leaves nothing to set aside, so no file may appear for it, while
    // "crumbs" must turn up as crumbs1 and crumbs2.
    const auto keeps = [&](const std::optional<std::string>& bytes) {
      return bytes ? std::optional(*bytes + loss) : std::nullopt;
    };
    EXPECT_EQ(storage.getBytes(primary + aside), keeps(row.primary));
    EXPECT_EQ(storage.getBytes(secondary + aside), keeps(row.secondary));
  }
}

TEST(SaveStore, WithBothCopiesLostItKeepsTheirBytesAsideAndSavesAnew) {
  const std::optional<std::string> lost;
  const LostCopies cases[] = {
      {"crumbs", "scraps"}, {"crumbs", lost}, {lost, "scraps"}, {lost, lost}};
  // A copy that cannot be read was somebody's save, also where the marker was lost with it.
  for (const bool marked : {true, false}) {
    for (const auto& row : cases) {
      if (!marked && !row.primary && !row.secondary) continue;  // That is a new install.
      SCOPED_TRACE(testing::Message()
                   << row.primary.value_or("lost") << " and " << row.secondary.value_or("lost")
                   << (marked ? "" : " without the marker"));
      loseBothCopiesTwice(row, marked);
    }
  }

  // If the unreadable copy can't be moved aside, saving would overwrite it, so the store refuses
  // for the whole run even after the fault is gone.
  UsedStorage stuck;
  stuck.putBytes(primary, "crumbs");
  MyFileObject& store = stuck.launch("rename game_prim");
  stuck.files->failing.clear();
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(stuck.disk.exists("game_errorlog"));
  EXPECT_EQ(stuck.getBytes(primary), "crumbs");
}

TEST(SaveStore, AFaultOfTheStorageStopsEveryStoreForThatRunOnly) {
  for (const std::string& fault : {"read " + secondary, "close " + primary}) {
    UsedStorage storage;
    storage.putCopy(primary, 30, 100);
    // The lag of 29 would call for a repair, but a fault during the start must leave the secondary
    // as it is.
    storage.putCopy(secondary, 1, 200);
    MyFileObject& store = storage.launch(fault);
    EXPECT_EQ(store.data.flour, 100) << fault;
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(storage.open("other").flush());
    EXPECT_EQ(storage.get(secondary, "flour"), 200);
    EXPECT_TRUE(storage.launch().flush());
  }
}

TEST(SaveStore, AReadThatTheStorageRefusedLeavesEveryCopyForTheNextStart) {
  const struct { bool marked, secondary; } cases[] = {{true, true}, {true, false}, {false, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << (row.marked ? "marked" : "unmarked")
                                    << (row.secondary ? ", with an older secondary copy" : ""));
    Storage storage;
    if (row.marked) storage.putBytes("game_master", "1");
    storage.putCopy(primary, 20, 100);
    if (row.secondary) storage.putCopy(secondary, 14, 50);
    storage.put("game_reserve1", {{"money", 5}});

    // A refused read isn't damage: nothing is set aside, the reserve file isn't used up and no new
    // save is begun, so the next launch can still load and merge everything.
    EXPECT_FALSE(storage.launch("read " + primary).flush());
    MyFileObject& store = storage.launch();
    EXPECT_EQ(store.data.flour, 100);
    EXPECT_EQ(store.data.money, 5);
    EXPECT_FALSE(storage.disk.exists(primary + ".unreadable1"));
    EXPECT_FALSE(storage.disk.exists("game_errorlog"));
  }
}

/// A folder whose save a start has to carry over. Flour stays as it was carried over, money is what
/// the launches after it play with.
struct Carried {
  const char* layout;
  std::function<void(Storage&)> lay;
  int flour, money;
};

/// A start with the step at that position of its log refused, or killed in it, and three launches
/// after it.
void startCutShort(const Carried& row, std::size_t step, bool killed) {
  Storage storage;
  row.lay(storage);
  MyFileObject& faulty = storage.launch(step, killed);
  // A launch that lives on plays, and what a flush says it stored must load.
  int money = row.money;
  // After a refused step a flush may succeed or not, so the expected money moves, say from 5 to 6,
  // only when one reported success. A killed run doesn't play at all.
  if (!killed) {
    ++faulty.data.money;
    for (int flush = 0; flush < 3; ++flush) {
      if (faulty.flush()) money = faulty.data.money;
    }
  }
  // Starting from 5, these launches must find 5, 6 and 7. More than one is needed because a stale
  // reserve file or copy could still win at a later start.
  for (int later = 0; later < 3; ++later) {
    MyFileObject& store = storage.launch();
    ASSERT_EQ(store.data.flour, row.flour);
    ASSERT_EQ(store.data.money, money);
    money = ++store.data.money;
    // Three times, as the game does as it starts.
    ASSERT_TRUE(store.flush() && store.flush() && store.flush());
  }
  EXPECT_FALSE(storage.disk.exists("game_reserve1") || storage.disk.exists("game_reserve2"));
}

TEST(SaveStore, WhereverAStartFailsOrIsKilledTheNextFindsWhatItCarriedOver) {
  // An int can't count beyond this, yet each later launch flushes three times and its save must
  // still be found as the newest.
  constexpr int top = std::numeric_limits<int>::max();
  const auto saved = [](Storage& storage) {
    storage.putBytes("game_master", "1");
    storage.putCopy(primary, 20, 100);
    storage.putCopy(secondary, 20, 100);
  };
  const auto counted = [](int primaryCounter, int secondaryCounter) {
    // Captured by value, because the function is called after counted has returned and its
    // parameters are gone.
    return [=](Storage& storage) {
      storage.putBytes("game_master", "1");
      storage.putCopy(primary, primaryCounter, primaryCounter > secondaryCounter ? 100 : 50);
      storage.putCopy(secondary, secondaryCounter, primaryCounter > secondaryCounter ? 50 : 100);
    };
  };
  const Carried cases[] = {
      {"a reserve file on a new install",
       [](Storage& storage) {
         storage.put("game_reserve1", {{"flour", 555}, {"money", 5}});
       },
       555, 5},
      {"two reserve files beside a save, the later first",
       [&](Storage& storage) {
         saved(storage);
         storage.put("game_reserve1", {{"flour", 555}, {"money", 5}}, 5s);
         storage.put("game_reserve2", {{"flour", 444}, {"money", 4}}, 9s);
       },
       555, 5},
      {"a legacy store beside a save",
       [&](Storage& storage) {
         saved(storage);
         storage.put(legacy, {{"install", 1}, {"flour", 555}, {"money", 5}});
       },
       555, 5},
      {"an old primary copy",
       [](Storage& storage) {
         storage.put(primary, {{"flour", 777}, {"money", 7}});
       },
       777, 7},
      {"an old secondary copy",
       [](Storage& storage) {
         storage.put(secondary, {{"savelastIterator", 0}, {"flour", 777}, {"money", 7}});
         storage.put("game_seco", {});
       },
       777, 7},
      {"a primary copy at the counter's top", counted(top, 10), 100, 0},
      {"a secondary copy at the counter's top", counted(top - 2, top), 100, 0},
  };
  for (const auto& row : cases) {
    // An undisturbed launch on the same layout supplies the list of steps. The positions fit the
    // disturbed runs as long as a launch does the same steps in the same order.
    Storage probe;
    row.lay(probe);
    probe.launch();
    // One step past the last is a start that nothing cuts short.
    for (std::size_t step = 0; step <= probe.files->log.size(); ++step) {
      for (const bool killed : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << row.layout << ", " << (killed ? "killed in " : "refused ")
                     << (step < probe.files->log.size() ? probe.files->log[step] : "nothing"));
        startCutShort(row, step, killed);
      }
    }
  }
}

TEST(SaveStore, AFirstStartThatCannotWriteRefusesForTheRun) {
  for (const char* fault : {"write game_prim.new", "rename game_master.new"}) {
    Storage storage;
    MyFileObject& store = storage.launch(fault);
    // Clearing the fault doesn't help, whether it hit the primary copy or the marker: the store
    // stays closed until the next launch.
    storage.files->failing.clear();
    EXPECT_FALSE(store.flush()) << fault;
    EXPECT_TRUE(storage.launch().flush());
  }
}

TEST(SaveStore, AFirstStartAdoptsTheLaterCopyFromBeforeTheCounter) {
  // The age of game_seco dates the secondary copy here, not that of the copy's own file, which is
  // newer than the primary in each row. Without game_seco the primary wins; at 10 s both are
  // equally old and the secondary wins.
  const struct {
    int primaryCounter;
    std::optional<std::chrono::seconds> secondaryAge;
    int flour;
  } cases[] = {{0, {}, 100}, {0, 20s, 100}, {0, 10s, 200}};
  for (const auto& row : cases) {
    Storage storage;
    storage.put(primary, {{"savelastIterator", row.primaryCounter}, {"flour", 100}}, 10s);
    storage.put(secondary, {{"flour", 200}});
    if (row.secondaryAge) storage.put("game_seco", {}, *row.secondaryAge);
    EXPECT_EQ(storage.launch().data.flour, row.flour) << &row - cases;
    EXPECT_EQ(storage.get(primary, "flour"), row.flour);
    EXPECT_EQ(storage.get(secondary, "flour"), row.flour);
  }
}

TEST(SaveStore, MergesTheLegacyStoreOnceAndOnlyIfItWasInstalled) {
  UsedStorage storage;
  storage.putCopy(primary, 3, 100);
  // Without the install key the legacy store is left alone, and this launch doesn't use up the one
  // merge.
  storage.put(legacy, {{"flour", 7}});
  EXPECT_EQ(storage.launch().data.flour, 100);

  storage.put(legacy, {{"install", 1}, {"flour", 7}, {"myBreads", Value::List{2, 0}}});
  MyFileObject& store = storage.launch();
  EXPECT_EQ(storage.get(primary, "flour"), 7);
  EXPECT_THAT(store.data.myBreads, ElementsAre(2, 0));

  store.data.flour = 8;
  store.flush();
  // Had the merge run again, the flour would be back at 7.
  EXPECT_EQ(storage.launch().data.flour, 8);
  EXPECT_EQ(storage.get(legacy, "flour"), 7);
}

TEST(SaveStore, MergesTheLaterReadableReserveFileAndDeletesBoth) {
  const std::optional<std::chrono::seconds> damaged;
  const struct {
    // Ages of game_reserve1 and game_reserve2, where no age means unreadable bytes. Money equals
    // the number of the file that must win: a tie goes to the first, and 0 means that neither
    // could be read.
    std::optional<std::chrono::seconds> ages[2];
    int money;
  } cases[] = {{{5s, 9s}, 1},      {{9s, 5s}, 2},      {{5s, 5s}, 1},
               {{damaged, 9s}, 2}, {{9s, damaged}, 1}, {{damaged, damaged}, 0}};
  for (const auto& row : cases) {
    UsedStorage storage;
    storage.putCopy(primary, 3, 100);
    for (int number : {1, 2}) {
      const std::string name = "game_reserve" + std::to_string(number);
      const auto age = row.ages[number - 1];
      age ? storage.put(name, {{"money", number}}, *age) : storage.putBytes(name, "crumbs");
    }
    EXPECT_EQ(storage.launch().data.flour, 100);
    EXPECT_EQ(storage.get(primary, "money"), row.money) << &row - cases;
    // Files that couldn't be read are deleted as well, so they don't come up again at the next
    // start.
    EXPECT_FALSE(storage.disk.exists("game_reserve1") || storage.disk.exists("game_reserve2"));
  }
}

TEST(SaveStore, AFlushTouchesThePrimaryFileAloneAndSyncsOnlyWhenAsked) {
  Storage storage;
  MyFileObject& store = storage.launch();
  const auto operationsOf = [&](Durability durability) {
    storage.files->log.clear();
    store.flush(durability);
    return storage.files->log;
  };
  // The new content is written beside the old file and renamed over it, so a stop before the
  // rename leaves the old save whole. Synced adds a sync of the file before the rename and another
  // sync after it.
  EXPECT_THAT(operationsOf(Durability::Cached),
              ElementsAre("open game_prim.new", "write game_prim.new", "close game_prim.new",
                          "rename game_prim.new"));
  EXPECT_THAT(operationsOf(Durability::Synced),
              ElementsAre("open game_prim.new", "write game_prim.new", "sync game_prim.new",
                          "close game_prim.new", "rename game_prim.new", "sync"));
}

TEST(SaveStore, WhereverAFlushFailsOrIsKilledTheNextStartFindsBeforeOrAfter) {
  Storage probe;
  MyFileObject& probed = probe.launch();
  probe.files->log.clear();
  probed.flush(Durability::Synced);

  for (const std::string& operation : probe.files->log) {
    for (const bool killed : {false, true}) {
      SCOPED_TRACE(operation + (killed ? ", killed" : ""));
      Storage storage;
      MyFileObject& store = storage.launch();
      store.assign(SaveData::firstRunDefaults());
      // The first flush leaves the counter at 1, level with the secondary copy, and a tie loads
      // the secondary; the second flush puts the primary ahead.
      store.flush();
      store.flush();
      const SaveData before = store.data;
      store.data.flour = 0;
      store.data.stockBreads[0] = 25;
      const SaveData after = store.data;

      storage.files->failing = operation;
      storage.files->fatal = killed;
      EXPECT_FALSE(store.flush(Durability::Synced));
      MyFileObject& next = storage.launch();
      // The nameless sync comes after the rename, so the new file is already in place when it
      // fails; a failure before that leaves the old one.
      EXPECT_TRUE(next.data == (operation == "sync" ? after : before));
      EXPECT_TRUE(next.flush());
    }
  }
}

TEST(SaveStore, AFailedFlushCountsAndTheNextOneMakesUpForIt) {
  UsedStorage storage;
  storage.putCopy(primary, 10, 100);
  MyFileObject& store = storage.launch("write game_prim.new");
  store.data.flour = 5;
  // The failed flush takes the counter from 10 to 11 and the good one takes it to 12, still
  // carrying the changed flour.
  EXPECT_FALSE(store.flush());
  EXPECT_FALSE(storage.disk.exists("game_prim.new"));
  storage.files->failing.clear();
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(storage.get(primary, "savelastIterator"), 12);
  EXPECT_EQ(storage.get(primary, "flour"), 5);
}

TEST(LocalStore, KeepsWhatItHeldWhenAWriteFails) {
  Storage storage;
  FaultyFiles files(storage.disk);
  LocalStore store(files, "notes");
  EXPECT_THAT(store.data, IsEmpty());
  store.data["note"] = "first";
  EXPECT_EQ(store.flush(), FileStatus::Ok);

  files.failing = "write notes.store.new";
  store.data["note"] = "second";
  EXPECT_EQ(store.flush(), FileStatus::Failed);
  // A new store reads what is on disk, not the changed data that the first one still holds in
  // memory.
  EXPECT_EQ(LocalStore(files, "notes").data, (Object{{"note", "first"}}));
}

}  // namespace
}  // namespace tolvane
