/*
 * Shows web pages on a sheet that it adds to the stage. `load` starts a page in `coming_` while
 * the former one stays in `shown_`; once drawn, the new page takes its place. A failure or the
 * time limit drops only the coming one. Events may destroy the view, so nothing of it is touched
 * after one without a check.
 */
#include "desktop/web/HtmlView.h"

#include "runtime/Stage.h"
#include "runtime/core/Url.h"

namespace tolvane {
namespace {

constexpr auto longestLoad = 15s;

/// Through a copy, since the event may destroy the view that holds it.
template <class Event, class... Arguments>
auto report(Event event, const Arguments&... arguments) {
  return event(arguments...);
}

}  // namespace

HtmlView::HtmlView(Stage& stage, CurlHttp& http, PageRenderer& renderer, Events events)
    : http_(http),
      renderer_(renderer),
      events_(std::move(events)),
      sheet_(std::make_shared<PageSheet>(stage)),
      timeLimit_(stage.timers(), longestLoad, Timer::Repeat::Once, [this] { fail(); }),
      linkTaps_(sheet_->linkTapped.listen([this](const auto& target) { followLink(target); })) {
  stage.root().addChild(*sheet_);
}

HtmlView::~HtmlView() {
  sheet_->removeFromParent();
}

void HtmlView::setViewPort(const Rect& area) {
  sheet_->setWindow(area);
  sheet_->raise();
  if (shown_) shown_->fit(area);
  if (coming_) coming_->fit(area);
}

bool HtmlView::load(const std::string& url) {
  if (!isWebAddress(url)) return false;
  coming_ = std::make_unique<PageLoad>(
      http_, renderer_, url, sheet_->bounds(),
      [this](const PageLoad& load, auto page) { onDrawn(load, std::move(page)); });
  timeLimit_.start();
  return true;
}

void HtmlView::onDrawn(const PageLoad& load, std::optional<WebPage> page) {
  // The shown page can be drawn again, as after `fit`. If that fails, the old picture stays and no
  // event is sent.
  if (&load == shown_.get()) {
    if (page) sheet_->show(std::move(*page));
    return;
  }
  if (!page) return fail();
  timeLimit_.stop();
  // Only the pointer moves, so later drawings from this load are recognised as the shown page's.
  shown_ = std::move(coming_);
  sheet_->show(std::move(*page));
  sheet_->scrollTo(0);
  report(events_.completed);
}

void HtmlView::fail() {
  timeLimit_.stop();
  coming_.reset();
  report(events_.failed);
}

void HtmlView::followLink(const std::string& target) {
  // This copy outlives the view. The view's destructor takes the sheet off its parent, so a
  // missing parent tells that the view is gone without reading any member.
  const auto sheet = sheet_;
  const bool allowed = report(events_.mayNavigate, target);
  const bool viewIsGone = !sheet->parent();
  if (allowed && !viewIsGone) load(target);
}

}  // namespace tolvane
