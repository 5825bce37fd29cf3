#pragma once

#include <string>
#include <vector>

#include "runtime/storage/LocalStore.h"
#include "services/RetryingFetch.h"

namespace tolvane {

/// The link-exception list: a link in an ad whose address holds one of its entries opens inside
/// the ad instead of the browser. The last run's list serves until the server has answered.
class AD_NG {
 public:
  explicit AD_NG(Main& main);

  std::vector<std::string> get_ng_list() const;
  void _fukki() { fetch_._fukki(); }

 private:
  void _complete(const std::string& answer);
  void store(Value::List entries);

  LocalStore store_;
  RetryingFetch fetch_;
};

}  // namespace tolvane
