/*
 * Searches the code and asset folders for the tests and walks symbol trees. inCode runs a regex
 * line by line over the files that filesIn lists, and literals keeps the result of one such scan
 * for the whole run.
 */
#include "Survey.h"

#include <regex>

#include "runtime/assets/Markup.h"
#include "runtime/core/Strings.h"

namespace tolvane {

namespace fs = std::filesystem;

std::set<fs::path> filesIn(const fs::path& folder, const std::set<std::string>& extensions) {
  std::set<fs::path> files;
  // A directory iterator promises no order; the set sorts the paths.
  for (const auto& entry : fs::recursive_directory_iterator(fs::canonical(folder))) {
    if (extensions.contains(entry.path().extension())) files.insert(entry.path());
  }
  return files;
}

std::vector<Written> inCode(const std::string& regex) {
  const std::regex pattern(regex);
  std::vector<Written> found;
  for (const fs::path& file : filesIn(TOLVANE_CODE_DIR, {".h", ".cpp"})) {
    for (int number = 0; const std::string& line : split(readAssetFile(file), '\n')) {
      ++number;
      // Only lines with a quote are tried, whatever the pattern could match elsewhere.
      if (!contains(line, "\"")) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end;
           ++match) {
        found.push_back({match->str(1), numbered(file.string() + ":", number)});
      }
    }
  }
  return found;
}

const std::vector<Written>& literals() {
  static const auto all = inCode(R"re("((?:[^"\\]|\\.)*)")re");
  return all;
}

// A parent's placement comes before its contents, and a clip placed twice is walked twice, so
// callers drop repeats themselves.
void visitPlacements(const Symbol& symbol, const PlacementVisitor& visit) {
  for (const Placement& child : symbol.children) {
    visit(symbol, child);
    if (const auto* of = std::get_if<Placement::OfClip>(&child.what)) {
      visitPlacements(*of->symbol, visit);
    }
  }
}

}  // namespace tolvane
