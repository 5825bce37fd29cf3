/*
 * Shows a slice of a drawn page through a window and turns touches into scrolling or link taps. A
 * press records its point and the offset; moves go through follow(), and a tap that has not become
 * a scroll looks for a link. scrollTo() keeps offset_ within the page, so show() and setWindow()
 * call it again.
 */
#include "desktop/web/PageSheet.h"

#include <algorithm>
#include <cmath>

#include "runtime/Stage.h"

namespace tolvane {
namespace {

/// A finger that strays no further than this still taps.
constexpr double tapSlack = 14;
constexpr Color blank{255, 255, 255};
constexpr Color scrollBarColor{0, 0, 0};
constexpr double scrollBarAlpha = 0.3;
constexpr double scrollBarWidth = 6;

}  // namespace

PageSheet::PageSheet(Stage& stage) : DisplayObject(stage) {
  name = "webView";
  listeners_ += on(Touch::Down, [this](const TouchEvent& e) { drag_ = {e.point, offset_}; });
  listeners_ += on(Touch::Move, [this](const TouchEvent& e) { follow(e.point); });
  listeners_ += on(Touch::Tap, [this](const TouchEvent& e) { tap(e.point); });
}

void PageSheet::show(WebPage page) {
  page_ = std::move(page);
  scrollTo(offset_);
}

void PageSheet::scrollTo(double offset) {
  // A page of 1000 in a window of 400 scrolls from 0 to 600. For a page shorter than the window,
  // the inner max keeps the upper bound at 0, since clamp needs its bounds in order.
  offset_ = std::clamp(std::round(offset), 0.0, std::max(page_.height - window_.height, 0.0));
}

void PageSheet::setWindow(const Rect& area) {
  moveTo(area.left, area.top);
  window_ = {0, 0, area.width, area.height};
  scrollTo(offset_);
}

void PageSheet::drawSelf(const Paint& paint, DrawList& list) const {
  Paint inside = paint;
  inside.clip = paint.clip.intersection(paint.matrix(window_));
  if (inside.clip.empty()) return;

  if (page_.width < window_.width || page_.height < window_.height) {
    list.push_back({ColorQuad{blank, window_}, inside});
  }
  // Has no height yet, so the first strip begins at its top. At offset 200, strips 128 high begin
  // at -200, -72 and 56, and the first is skipped.
  Rect area{0, -offset_, static_cast<double>(page_.width), 0};
  for (const auto& strip : page_.strips) {
    const int height = strip->height() / page_.pixelsPerUnit;
    area = {area.left, area.bottom(), area.width, static_cast<double>(height)};
    if (area.meets(window_)) list.push_back({BitmapQuad{strip, area}, inside});
  }
  if (page_.height > window_.height) {
    // With a window of 400 and a page of 1000 the bar is 160 high; at offset 600 it reaches from
    // 240 to 400.
    const double share = window_.height / page_.height;
    const Rect bar{window_.width - scrollBarWidth, offset_ * share, scrollBarWidth,
                   window_.height * share};
    inside.alpha *= scrollBarAlpha;
    list.push_back({ColorQuad{scrollBarColor, bar}, inside});
  }
}

DisplayObject* PageSheet::hitSelf(Point point) {
  // As on a phone, a touch that began in the game stays the game's when it strays over a page.
  return stage().finger().holdsOtherThan(*this) ? nullptr : DisplayObject::hitSelf(point);
}

void PageSheet::follow(Point finger) {
  const Point way = finger - drag_.start;
  // Once past the slack, a drag stays a scroll even if the finger comes back.
  drag_.scrolls = drag_.scrolls || way.length() > tapSlack;
  if (drag_.scrolls) scrollTo(drag_.startOffset - way.y);
}

void PageSheet::tap(Point finger) {
  follow(finger);
  if (drag_.scrolls) return;
  const Point onPage = stageMatrix().inverse()(finger) + Point{0, offset_};
  // Links are stored bottom first, so the search runs backwards.
  const auto topmost = std::find_if(page_.links.rbegin(), page_.links.rend(),
                                    [&](const auto& link) { return link.area.contains(onPage); });
  // A copy, since a listener may call show() and replace the links.
  if (topmost != page_.links.rend()) linkTapped.emit(std::string(topmost->target));
}

}  // namespace tolvane
