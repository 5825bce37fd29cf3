/*
 * Works out from the running program's own path and the environment where the assets, the page
 * program and the saves are, trying candidates in a fixed order.
 */
#include "desktop/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace tolvane {

namespace fs = std::filesystem;

fs::path findAssets() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = (programFolder / INSTALLED_ASSETS).lexically_normal();
  const fs::path built = fs::weakly_canonical(BUILT_ASSETS);

  // An installed copy must not lean on a build that happens to be still there.
  const bool inBuildTree = *programFolder.lexically_relative(built.parent_path()).begin() != "..";
  // With assets built in /b/assets, a program in /b/desktop is `desktop` as seen from /b and takes
  // the build's; one in /usr/bin starts with `..` and takes the installed ones.
  const fs::path expected = inBuildTree ? built : installed;
  for (const fs::path& folder : {programFolder / "assets", expected}) {
    if (fs::exists(folder / "art/pictures.tsv")) return folder;
  }
  throw std::runtime_error("the game's assets are not in " + expected.string());
}

fs::path findPageProgram() {
  const fs::path built = BUILT_PAGE_PROGRAM;
  const fs::path beside = fs::read_symlink("/proc/self/exe").replace_filename(built.filename());
  return fs::exists(beside) ? beside : built;
}

fs::path defaultDataFolder() {
  // A relative or empty XDG_DATA_HOME is passed over, and HOME is tried next.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
    return fs::path(data) / "tolvane";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local/share/tolvane";
  }
  throw std::runtime_error("there is no home folder for the saves; give one with --data-dir");
}

}  // namespace tolvane
