/*
 * Follows one finger and tells objects of its touches. Each step takes the chain of objects under
 * the point, first updates who is hovered and then bubbles the event along that chain. Chains own
 * their objects, so a handler that removes one cannot destroy it midway.
 */
#include "runtime/display/TouchRouter.h"

#include <algorithm>
#include <utility>

#include "runtime/display/Container.h"

namespace tolvane {

void TouchRouter::down(Point point) {
  cancel();
  const Chain chain = chainAt(point);
  isDown_ = true;
  if (!chain.empty()) pressed_ = chain.front();
  hover(chain, point);
  bubble(Touch::Down, chain, point);
}

void TouchRouter::move(Point point) {
  if (!isDown_) return;
  const Chain chain = chainAt(point);
  hover(chain, point);
  bubble(Touch::Move, chain, point);
}

void TouchRouter::up(Point point) {
  if (!isDown_) return;
  const Chain chain = chainAt(point);
  hover(chain, point);
  bubble(Touch::Up, chain, point);
  // A tap needs the release on the same innermost object as the press; one that has died locks to
  // null and matches nothing.
  if (!chain.empty() && chain.front() == pressed_.lock()) bubble(Touch::Tap, chain, point);
  cancel();
}

void TouchRouter::cancel() {
  isDown_ = false;
  pressed_.reset();
  hover({}, last_);
}

DisplayObject* TouchRouter::targetAt(Point point) const {
  return root_.hit(point);
}

bool TouchRouter::holdsOtherThan(const DisplayObject& object) const {
  return isDown_ && pressed_.lock().get() != &object;
}

TouchRouter::Chain TouchRouter::chainAt(Point point) const {
  Chain chain;
  for (DisplayObject* link = targetAt(point); link; link = link->parent()) {
    chain.push_back(share(*link));
  }
  return chain;
}

void TouchRouter::hover(const Chain& chain, Point point) {
  last_ = point;
  Chain before;
  // `hovered_` is replaced before any event goes out, so a handler that calls back in finds the
  // new state.
  for (const auto& weak : std::exchange(hovered_, {chain.begin(), chain.end()})) {
    if (auto object = weak.lock()) before.push_back(std::move(object));
  }
  const auto tellUnlessIn = [&](const Chain& others, Touch kind, const auto& object) {
    if (std::ranges::count(others, object) == 0) object->touched_.emit({kind, point, *object});
  };
  // An ancestor shared by both chains hears nothing. Leaving goes innermost first, entering
  // outermost first.
  for (const auto& object : before) tellUnlessIn(chain, Touch::RollOut, object);
  for (auto object = chain.rbegin(); object != chain.rend(); ++object) {
    tellUnlessIn(before, Touch::RollOver, *object);
  }
}

void TouchRouter::bubble(Touch kind, const Chain& chain, Point point) {
  for (const auto& object : chain) object->touched_.emit({kind, point, *chain.front()});
}

}  // namespace tolvane
