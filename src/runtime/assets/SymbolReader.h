#pragma once

#include "runtime/assets/AttributeReader.h"
#include "runtime/assets/Library.h"

namespace tolvane {

/// Builds symbols from their expanded markup. Each is built when first asked for, so a symbol is
/// whole before any that contains it.
class SymbolReader {
 public:
  SymbolReader(const Library::ByName<Image>& images, Library::ByName<Symbol>& symbols)
      : images_(images), symbols_(symbols) {}

  /// `element` must outlive the reader.
  void declare(const Markup& element);
  void readAll();
  const Image& image(const std::string& name, const AttributeReader& user) const;

 private:
  const Symbol& symbol(const std::string& name, const AttributeReader& user);
  void readTimeline(AttributeReader& attributes, Symbol& symbol);
  void readChild(const Markup& element, Symbol& parent);
  void readScatter(AttributeReader& attributes, Symbol& parent) const;
  decltype(Placement::what) readContent(AttributeReader& attributes, Symbol& parent);

  const Library::ByName<Image>& images_;
  Library::ByName<Symbol>& symbols_;
  Library::ByName<const Markup*> declared_;
  std::vector<std::string> beingRead_;
};

}  // namespace tolvane
