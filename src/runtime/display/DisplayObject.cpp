/*
 * Holds what all display objects share: their place in the tree, moving by bounds, touch
 * listeners, timed work and the checks before drawing and hit testing. `draw` and `hit` turn away
 * objects that cannot take part, convert to the object's own coordinates and leave the rest to
 * `drawSelf` and `hitSelf`. Parents are plain pointers, so work that must outlast the current call
 * takes its ownership from `lineage`.
 */
#include "runtime/display/DisplayObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "runtime/Stage.h"

namespace tolvane {

std::string DisplayObject::className() const {
  // The demangled name is allocated with `malloc`, so it has to be released with `free`.
  const std::unique_ptr<char, decltype(&std::free)> qualified(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view full = qualified.get();
  // Keeps what follows the last colon: "tolvane::Picture" gives "Picture". With no colon, `npos +
  // 1` wraps to 0 and the whole name stays.
  return std::string(full.substr(full.rfind(':') + 1));
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

void DisplayObject::raise() {
  if (parent_) parent_->addChild(*this);
}

void DisplayObject::lower() {
  if (parent_) parent_->addChildAt(*this, 0);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool DisplayObject::shown() const {
  // A visible tree that isn't attached to the stage's root doesn't count as shown.
  return visible && present_ && (parent_ ? parent_->shown() : this == &stage_.root());
}

Matrix DisplayObject::stageMatrix() const {
  return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

void DisplayObject::moveCornerTo(Point point) {
  const Rect box = bounds();
  // Shifts by the distance from the present corner, as the origin may lie elsewhere: with x at 50
  // and the left edge at 40, moving to 100 sets x to 110.
  moveTo(position() + point - Point{box.left, box.top});
}

void DisplayObject::moveCentreTo(Point point) {
  moveTo(position() + point - bounds().centre());
}

void DisplayObject::setMask(DisplayObject& mask) {
  mask_ = mask.shared_from_this();
  mask.isMask_ = true;
}

Subscription DisplayObject::on(Touch kind, std::function<void(const TouchEvent&)> listener) {
  return touched_.listen([kind, listener = std::move(listener)](const TouchEvent& event) {
    if (event.kind == kind) listener(event);
  });
}

Subscription DisplayObject::onTap(std::function<void()> listener) {
  return on(Touch::Tap, [listener = std::move(listener)](const TouchEvent&) { listener(); });
}

void DisplayObject::after(Duration delay, std::function<void()> action) {
  // `keptAlive` is never read; holding it in the callback is what keeps the objects alive.
  stage_.timers().after(delay, [keptAlive = lineage(), action = std::move(action)] { action(); });
}

Tween DisplayObject::animate(Motion motion) {
  return stage_.tweens().start(std::move(motion), *this, Tweens::Repeat::Once);
}

Tween DisplayObject::animateForever(Motion motion) {
  return stage_.tweens().start(std::move(motion), *this, Tweens::Repeat::Forever);
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObject::lineage() {
  std::vector<std::shared_ptr<DisplayObject>> line;
  // Former parents can lead in a circle once an object has adopted what used to hold it.
  for (auto next = shared_from_this(); next && std::ranges::count(line, next) == 0;) {
    line.push_back(next);
    // A detached object continues through its former parent, and the line ends where that one is
    // gone.
    next = next->parent_ ? next->parent_->weak_from_this().lock() : next->formerParent_.lock();
  }
  return line;
}

void DisplayObject::draw(const Paint& outer, DrawList& list) const {
  if (!visible || !present_ || isMask_ || alpha <= 0) return;
  // The mask is a sibling, so its bounds go through the outer matrix, not this object's own. Clips
  // only ever shrink on the way down.
  const Paint paint{
      .matrix = outer.matrix * matrix(),
      .color = outer.color * ColorTransform::lightened(std::clamp(glow, 0.0, 1.0)) * tint,
      .alpha = outer.alpha * std::min(alpha, 1.0),
      .clip = mask_ ? outer.clip.intersection(outer.matrix(mask_->bounds())) : outer.clip};
  if (!paint.clip.empty()) drawSelf(paint, list);
}

DisplayObject* DisplayObject::hit(Point inParent) {
  if (!visible || !present_ || isMask_ || touchable == Touchable::No) return nullptr;
  // This comes before the conversion below because the mask's bounds and the point are both in the
  // parent's coordinates.
  if (mask_ && !mask_->bounds().contains(inParent)) return nullptr;
  const Matrix toParent = matrix();
  // An object scaled to 0 has no inverse matrix and cannot be hit.
  if (toParent.determinant() == 0) return nullptr;
  DisplayObject* target = hitSelf(toParent.inverse()(inParent));
  return target && touchable == Touchable::AsWhole ? this : target;
}

DisplayObject* DisplayObject::hitSelf(Point point) {
  if (!boundsUnder({}).contains(point)) return nullptr;
  // An unnamed object that nobody listens to gives the touch to its parent, so plain artwork
  // doesn't hide the thing it belongs to.
  return name.empty() && !listensForTouch() ? parent_ : this;
}

}  // namespace tolvane
