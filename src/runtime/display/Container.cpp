/*
 * Keeps an ordered list of owned children and passes drawing, measuring, touches and the search
 * for playing clips down to them. `addChildAt` and `removeChild` change the list and the child's
 * `parent_` together, so the two agree. Paths are resolved one name at a time by `find`, with
 * `findNamed` looking through unnamed containers.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/assets/AssetError.h"

namespace tolvane {

Container::~Container() {
  // Children with another owner outlive the container, and their plain `parent_` pointer would
  // otherwise dangle.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::addChildAt(DisplayObject& child, std::size_t index) {
  if (isWithin(child)) throw std::logic_error("a container cannot hold itself");
  // The former parent may be the only owner, so this keeps the child alive between leaving one
  // list and joining the other.
  const auto held = child.shared_from_this();
  if (child.parent_ == this) {
    std::erase(children_, held);
  } else {
    child.removeFromParent();
    child.parent_ = this;
  }
  // The index counts without the child itself: in A, B, C, moving A to 1 gives B, A, C. Raising
  // passes the old size, which is cut back to the new top.
  children_.insert(children_.begin() + std::ptrdiff_t(std::min(index, children_.size())), held);
}

void Container::removeChild(DisplayObject& child) {
  if (child.parent_ != this) return;
  const auto held = child.shared_from_this();
  child.parent_ = nullptr;
  // `lineage` follows this link for a detached object; being weak, it doesn't keep the old parent
  // alive by itself.
  child.formerParent_ = weak_from_this();
  // No timeline decides about the child any more, so it must not stay absent.
  child.present_ = true;
  std::erase(children_, held);
}

DisplayObject* Container::find(std::string_view path) const {
  const auto dot = path.find('.');
  DisplayObject* first = findNamed(path.substr(0, dot));
  if (!first) first = keptAs(path.substr(0, dot));
  if (dot == std::string_view::npos) return first;
  const auto* inner = dynamic_cast<const Container*>(first);
  return inner ? inner->find(path.substr(dot + 1)) : nullptr;
}

DisplayObject* Container::findNamed(std::string_view wanted) const {
  // An empty name would otherwise match the first unnamed child.
  if (wanted.empty()) return nullptr;
  for (const auto& child : children_) {
    if (child->name == wanted) return child.get();
  }
  // Direct children win over wrapped ones, hence the second pass. Named containers are not
  // searched, as a path has to mention them.
  for (const auto& child : children_) {
    const auto* wrapper = child->name.empty() ? dynamic_cast<Container*>(child.get()) : nullptr;
    if (DisplayObject* found = wrapper ? wrapper->findNamed(wanted) : nullptr) return found;
  }
  return nullptr;
}

void Container::reportMissing(std::string_view path) const {
  const DisplayObject* found = find(path);
  const std::string problem =
      found ? "is a " + found->className() + ", not what the code expects" : "is missing";
  throw AssetError(place(), "the child '" + std::string(path) + "' " + problem);
}

Rect Container::boundsUnder(const Matrix& matrix) const {
  // Without any present child, the result is an empty rectangle at the container's own origin.
  Rect all{matrix.tx, matrix.ty, 0, 0};
  for (const auto& child : children_) {
    if (child->present_) all = all.joined(child->boundsUnder(matrix * child->matrix()));
  }
  return all;
}

void Container::drawSelf(const Paint& paint, DrawList& list) const {
  for (const auto& child : children_) child->draw(paint, list);
}

DisplayObject* Container::hitSelf(Point point) {
  // The topmost child is asked first, and the first to yield a target ends the search.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (DisplayObject* target = (*child)->hit(point)) return target;
  }
  return nullptr;
}

void Container::collectPlaying(std::vector<std::shared_ptr<Clip>>& clips) {
  for (const auto& child : children_) {
    if (child->present_) child->collectPlaying(clips);
  }
}

}  // namespace tolvane
