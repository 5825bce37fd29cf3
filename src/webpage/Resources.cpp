/*
 * Resolves addresses with curl and hands out the files of a page, remembering each answer. Asking
 * for a file the page came without records it as missing, and `picture` asks through `file`, so
 * pictures are recorded the same way.
 */
#include "Resources.h"

#include <curl/curl.h>

#include <memory>

#include "runtime/core/Url.h"

namespace tolvane {

std::string resolveAddress(const std::string& base, const std::string& reference) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  const auto goTo = [&](const std::string& step) {
    return curl_url_set(url.get(), CURLUPART_URL, step.c_str(), CURLU_ALLOW_SPACE) == CURLUE_OK;
  };
  char* made = nullptr;
  // The order matters: curl resolves a relative address against the one already set.
  if (!goTo(base) || !goTo(reference) || curl_url_get(url.get(), CURLUPART_URL, &made, 0)) {
    return "";
  }
  const std::string address = std::unique_ptr<char, decltype(&curl_free)>(made, &curl_free).get();
  return isWebAddress(address) ? address : "";
}

std::string_view Resources::file(const std::string& url) {
  // The empty entry made here keeps a second request from listing the address again.
  const auto [entry, isNew] = files_.try_emplace(url);
  if (isNew && !url.empty()) missing_.push_back(url);
  return entry->second;
}

const Bitmap* Resources::picture(const std::string& url) {
  const auto [entry, isNew] = pictures_.try_emplace(url);
  std::optional<Bitmap>& picture = entry->second;
  // A failed decoding is remembered as well, and is not tried twice.
  if (isNew) {
    picture = Bitmap::decode(file(url));
    if (picture) picture->premultiply();
  }
  return picture ? &*picture : nullptr;
}

}  // namespace tolvane
