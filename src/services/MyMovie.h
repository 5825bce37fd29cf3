#pragma once

#include <memory>
#include <string>

#include "runtime/device/Http.h"

namespace tolvane {

class Main;

/// The address that shares carry as their link.
class MyMovie {
 public:
  /// Asks the server, in place of any earlier request. Nothing is retried.
  void _get_movie_url(Main& main);

  /// Empty until the server has answered.
  std::string movie_url;

 private:
  std::unique_ptr<HttpRequest> myLoader;
};

}  // namespace tolvane
