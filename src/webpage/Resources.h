#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/web/WebPage.h"

namespace tolvane {

/// Where `reference` leads from `base`; empty unless that is an http or https address.
std::string resolveAddress(const std::string& base, const std::string& reference);

/// The style sheets and pictures that came with a page, and those that are still to be fetched.
class Resources {
 public:
  explicit Resources(const PageSource& source) : files_(source.resources) {}

  /// Empty if it is not there; if it has not been tried yet, it becomes one of `missing`.
  std::string_view file(const std::string& url);
  /// Premultiplied. Null if it is not there or is no picture.
  const Bitmap* picture(const std::string& url);
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::map<std::string, std::string> files_;
  std::map<std::string, std::optional<Bitmap>> pictures_;
  std::vector<std::string> missing_;
};

}  // namespace tolvane
