#pragma once

#include <memory>
#include <vector>

#include "runtime/device/Http.h"

namespace tolvane {

class Main;

/// Tells the maker's server that the game was installed.
class MyDB {
 public:
  /// Sends one report. Only an answer sets the save key `install`.
  void _install(Main& main);

 private:
  /// A new report does not cancel one that is still under way.
  std::vector<std::unique_ptr<HttpRequest>> reports_;
};

}  // namespace tolvane
