#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tolvane {

/// An XML element that remembers where it was written.
struct Markup {
  using Attributes = std::map<std::string, std::string, std::less<>>;

  std::string tag;
  /// "file:line"
  std::string place;
  Attributes attributes;
  /// The attributes that a pattern declared, which need mean nothing to the element itself.
  std::vector<std::string> parameters;
  std::string text;
  std::vector<Markup> children;
};

/// The whole file. One that cannot be read is an `AssetError`.
std::string readAssetFile(const std::filesystem::path& file);

/// The root element of an XML file.
Markup readMarkup(const std::filesystem::path& file);

}  // namespace tolvane
