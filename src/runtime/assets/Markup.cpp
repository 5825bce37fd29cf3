/*
 * Reads an XML file into a `Markup` tree that owns its strings, so the parser's document can go
 * once `convert` is done. `Places` is built from the source first, because parse errors and good
 * elements alike turn their offsets into line numbers through it. Nodes that are not elements are
 * left out of the children.
 */
#include "runtime/assets/Markup.h"

#include <algorithm>
#include <pugixml.hpp>

#include "runtime/assets/AssetError.h"
#include "runtime/core/FileContents.h"

namespace tolvane {
namespace {

class Places {
 public:
  Places(const std::filesystem::path& file, std::string_view source) : file_(file.string()) {
    for (std::size_t at = 0; at < source.size(); ++at) {
      if (source[at] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  std::string at(std::ptrdiff_t offset) const {
    const auto linesBefore = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin();
    return file_ + ":" + std::to_string(linesBefore + 1);
  }

 private:
  std::string file_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

Markup convert(const pugi::xml_node& node, const Places& places) {
  Markup markup;
  markup.tag = node.name();
  markup.place = places.at(node.offset_debug());
  markup.text = node.text().get();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    // The parser accepts a repeated attribute, so the failed insertion is what catches it.
    if (!markup.attributes.emplace(attribute.name(), attribute.value()).second) {
      throw AssetError(markup.place, std::string("'") + attribute.name() + "' is given twice");
    }
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) markup.children.push_back(convert(child, places));
  }
  return markup;
}

}  // namespace

std::string readAssetFile(const std::filesystem::path& file) {
  std::optional<std::string> contents = contentsOf(file);
  if (!contents) throw AssetError(file.string(), "cannot be read");
  return std::move(*contents);
}

Markup readMarkup(const std::filesystem::path& file) {
  const std::string source = readAssetFile(file);
  const Places places(file, source);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(
      source.data(), source.size(), pugi::parse_default | pugi::parse_trim_pcdata);
  if (!result) throw AssetError(places.at(result.offset), result.description());
  return convert(document.document_element(), places);
}

}  // namespace tolvane
