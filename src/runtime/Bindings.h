#pragma once

#include <map>
#include <memory>
#include <string>

namespace tolvane {

class Clip;
class Stage;
struct Symbol;

/// Which C++ class a symbol is made as. A bound class is constructed from `(Stage&, const
/// Symbol&)`.
class Bindings {
 public:
  template <class T>
  void bind(const std::string& className) {
    factories_[className] = [](Stage& stage, const Symbol& symbol) -> std::shared_ptr<Clip> {
      return std::make_shared<T>(stage, symbol);
    };
  }

  /// A plain `Clip` when no class is bound.
  std::shared_ptr<Clip> make(Stage& stage, const Symbol& symbol) const;

 private:
  std::map<std::string, std::shared_ptr<Clip> (*)(Stage&, const Symbol&)> factories_;
};

}  // namespace tolvane
