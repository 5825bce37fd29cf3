/*
 * Loads pictures and symbols from one folder on construction, then answers lookups by name. The
 * picture index fills `images_`, the XML under `clips` is gathered and its patterns are written
 * out, and what is left either declares a symbol or enters a picture in `bitmaps_` under a further
 * name. Texts are read from disk by the call that asks for them.
 */
#include "runtime/assets/Library.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "runtime/assets/AssetError.h"
#include "runtime/assets/Patterns.h"
#include "runtime/assets/SymbolReader.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::vector<Markup> topLevelElements(const fs::path& folder) {
  // The set sorts the paths, so the elements come in the same order whatever order the directory
  // is listed in.
  std::set<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(fs::weakly_canonical(folder), error)) {
    if (entry.path().extension() == ".xml") files.insert(entry.path());
  }
  if (error) throw AssetError(folder.string(), "cannot be read");

  std::vector<Markup> elements;
  for (const fs::path& file : files) {
    // The root element serves as a wrapper; its tag and attributes are dropped.
    std::ranges::move(readMarkup(file).children, std::back_inserter(elements));
  }
  return elements;
}

}  // namespace

// Pictures come first because `readSymbols` works from `images_`.
Library::Library(fs::path folder) : folder_(std::move(folder)) {
  readImages();
  readSymbols();
}

void Library::readImages() {
  std::istringstream index(readAssetFile(folder_ / "art/pictures.tsv"));
  std::string name;
  std::string digest;
  for (Rect box; index >> name >> box.left >> box.top >> box.width >> box.height >> digest;) {
    const std::string stem = folder_ / "art" / name;
    images_[name] = {name, stem + ".png", stem + ".texture", box};
  }
}

void Library::readSymbols() {
  const std::vector<Markup> elements = expandPatterns(topLevelElements(folder_ / "clips"));
  SymbolReader reader(images_, symbols_);
  for (const Markup& element : elements) {
    if (element.tag == "symbol") {
      reader.declare(element);
      continue;
    }
    AttributeReader attributes(element);
    if (element.tag != "bitmap") attributes.fail("a library cannot hold a <" + element.tag + ">");
    const Image& image = reader.image(attributes.text("src"), attributes);
    if (!bitmaps_.emplace(attributes.text("name"), &image).second) {
      attributes.fail("another bitmap has this name");
    }
    attributes.rejectUnread();
  }
  // Reading waits until the loop has declared the symbols, whatever file they stand in.
  reader.readAll();
}

const Symbol& Library::symbol(std::string_view name) const {
  if (const auto found = symbols_.find(name); found != symbols_.end()) return found->second;
  throw AssetError(folder_.string(), "there is no symbol '" + std::string(name) + "'");
}

const Image& Library::bitmap(std::string_view name) const {
  if (const auto found = bitmaps_.find(name); found != bitmaps_.end()) return *found->second;
  throw AssetError(folder_.string(), "there is no bitmap '" + std::string(name) + "'");
}

std::vector<std::string> Library::lines(std::string_view name) const {
  auto entries = split(readAssetFile(folder_ / "text" / (std::string(name) + ".txt")), '\n');
  // Runs after the split, so a written `one\ntwo` stays a single entry of two lines.
  for (std::string& entry : entries) entry = replaceAll(std::move(entry), "\\n", "\n");
  return entries;
}

}  // namespace tolvane
