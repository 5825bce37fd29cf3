#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Image.h"
#include "runtime/assets/Symbol.h"

namespace tolvane {

/// The built assets: pictures, symbols and texts by name. Every failure is an `AssetError`.
class Library {
 public:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  /// Reads and checks `art/pictures.tsv` and all of `clips/` in `folder`.
  explicit Library(std::filesystem::path folder);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  const Symbol& symbol(std::string_view name) const;
  /// A picture under the name that a `<bitmap>` gave it.
  const Image& bitmap(std::string_view name) const;
  /// The entries of `text/NAME.txt`, one a line. The last is the empty one after the final break.
  std::vector<std::string> lines(std::string_view name) const;

  const std::filesystem::path& folder() const { return folder_; }
  const ByName<Symbol>& symbols() const { return symbols_; }
  const ByName<const Image*>& bitmaps() const { return bitmaps_; }
  const ByName<Image>& images() const { return images_; }

 private:
  void readImages();
  void readSymbols();

  std::filesystem::path folder_;
  ByName<Image> images_;
  ByName<const Image*> bitmaps_;
  ByName<Symbol> symbols_;
};

}  // namespace tolvane
