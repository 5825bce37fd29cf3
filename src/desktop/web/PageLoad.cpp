/*
 * Turns an address into a drawn page in rounds: the HTML is fetched, a render names the resources
 * it lacks, these are fetched, and the page is rendered again until nothing is missing or a limit
 * is met. What was fetched stays in source_, so a new size needs no new start. No render begins
 * while requests_ holds anything.
 */
#include "desktop/web/PageLoad.h"

#include <algorithm>
#include <utility>

namespace tolvane {
namespace {

/// What a page asks for beyond these is left out.
constexpr std::size_t mostResources = 64;
constexpr std::size_t mostResourceBytes = 8 << 20;
/// Enough for a style sheet that imports another, which names a picture.
constexpr int mostRounds = 3;
constexpr std::size_t mostRequestsAtOnce = 6;

}  // namespace

PageLoad::PageLoad(CurlHttp& http, PageRenderer& renderer, const std::string& url, const Rect& view,
                   Done done)
    : http_(http), renderer_(renderer), done_(std::move(done)) {
  // The address is still empty, so this only records the size.
  fit(view);
  requests_[url] = http_.fetch(url, [this](const auto& response) {
    requests_.clear();
    if (!response) return finish(std::nullopt);
    source_.url = response->url;
    source_.html = response->body;
    render();
  });
}

void PageLoad::fit(const Rect& view) {
  const std::pair size{static_cast<int>(view.width), static_cast<int>(view.height)};
  if (size == std::pair{source_.viewWidth, source_.viewHeight}) return;
  std::tie(source_.viewWidth, source_.viewHeight) = size;
  // During a fetch the new size waits for the next render. During a render, the new subscription
  // replaces the old one, whose answer is dropped.
  if (!source_.url.empty() && requests_.empty()) render();
}

void PageLoad::render() {
  source_.final = rounds_ >= mostRounds || source_.resources.size() >= mostResources;
  rendering_ = renderer_.render(source_, [this](auto page) { onRendered(std::move(page)); });
}

void PageLoad::onRendered(std::optional<WebPage> page) {
  rendering_ = {};
  if (!page || page->missing.empty() || source_.final) return finish(std::move(page));
  ++rounds_;
  // With 60 resources held and 10 missing, 4 are kept.
  page->missing.resize(std::min(page->missing.size(), mostResources - source_.resources.size()));
  wanted_.assign(page->missing.begin(), page->missing.end());
  fetchResources();
}

void PageLoad::fetchResources() {
  for (; !wanted_.empty() && requests_.size() < mostRequestsAtOnce; wanted_.pop_front()) {
    const std::string& url = wanted_.front();
    requests_[url] = http_.get(url, [this, url](const Http::Outcome& body) {
      // With 7 MiB used, a 2 MiB body is stored empty, but a later one of 1 MiB still fits.
      const bool fits = body && resourceBytes_ + body->size() <= mostResourceBytes;
      source_.resources[url] = fits ? *body : "";
      if (fits) resourceBytes_ += body->size();
      requests_.erase(url);
      fetchResources();
    });
  }
  if (requests_.empty()) render();
}

void PageLoad::finish(std::optional<WebPage> page) const {
  // Through a copy, which outlives this load.
  const Done done = done_;
  done(*this, std::move(page));
}

}  // namespace tolvane
