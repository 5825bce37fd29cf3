/*
 * Compares saving the game with the least work that could replace a file: writing the same number
 * of bytes to a draft and renaming it. Both happen in each pass and in the same temporary folder,
 * and the medians are set against each other.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "Figures.h"
#include "Rows.h"
#include "Staging.h"
#include "runtime/assets/Markup.h"
#include "scratch/TemporaryFolder.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

void writeAndRename(const std::string& bytes, const char* draft, const char* target) {
  const int file = open(draft, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  // The order matters: the draft takes the target's place only after a full write and a close. A
  // failed open shows up here too, as writing to -1 fails.
  if (write(file, bytes.data(), bytes.size()) != std::ssize(bytes) || close(file) != 0 ||
      std::rename(draft, target) != 0) {
    throw std::runtime_error("cannot write the bare file");
  }
}

void measureFlush(benchmark::State& state) {
  const TemporaryFolder folder;
  TestGame game(SceneId::Increase, makeLate, {.options = {.dataFolder = folder.path()}});
  MyFileObject& so = game.main().so;
  // Writes the save file once, so that its bytes can serve as the content of the bare file.
  so.flush();
  const std::string bytes = readAssetFile(folder.path() / "tolvane_prim");
  const std::string target = folder.path() / "bare";
  const std::string draft = target + ".new";

  Samples flush;
  Samples bare;
  for ([[maybe_unused]] const auto step : state) {
    // Gives each flush a change to save.
    ++so.data.money;
    flush.add(millisecondsOf([&] {
      if (!so.flush()) throw std::runtime_error("a flush failed");
    }));
    bare.add(millisecondsOf([&] { writeAndRename(bytes, draft.c_str(), target.c_str()); }));
  }
  report(state, {{"over write and rename", flush.median() / bare.median(), "×", 1.5},
                 {"flush", flush.median(), "ms"},
                 {"bare", bare.median(), "ms"},
                 {"of", static_cast<double>(bytes.size()), "bytes"}});
}

}  // namespace

void addFlushRow() {
  addRow("flush", 1000, measureFlush);
}

}  // namespace tolvane
