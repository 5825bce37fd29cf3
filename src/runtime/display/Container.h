#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace tolvane {

class Container : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;
  ~Container() override;

  /// Puts a child on top and takes it from its former parent; adding it again only raises it.
  template <class T>
  T& addChild(const std::shared_ptr<T>& child) {
    addChildAt(*child, children_.size());
    return *child;
  }
  void addChild(DisplayObject& child) { addChildAt(child, children_.size()); }
  /// Index 0 is the bottom; an index past the top means the top.
  void addChildAt(DisplayObject& child, std::size_t index);
  /// Does nothing when `child` is somebody else's.
  void removeChild(DisplayObject& child);

  /// Bottom first.
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  /// The descendant at a path of names joined by dots, or null. Unnamed containers on the way
  /// need no mention, so art can wrap a named child in as many groups as its animation takes.
  DisplayObject* find(std::string_view path) const;

  /// As `find`, but a missing child or one of another class is an `AssetError`.
  template <class T = Clip>
  T& child(std::string_view path) const {
    if (auto* found = dynamic_cast<T*>(find(path))) return *found;
    reportMissing(path);
  }

 protected:
  Rect boundsUnder(const Matrix& matrix) const override;
  void drawSelf(const Paint& paint, DrawList& list) const override;
  DisplayObject* hitSelf(Point point) override;
  void collectPlaying(std::vector<std::shared_ptr<Clip>>& clips) override;
  /// Lets a path go through something that a subclass keeps under this name, although it is no
  /// child or bears another name as one.
  virtual DisplayObject* keptAs(std::string_view /*fieldName*/) const { return nullptr; }
  /// Where a missing child would have to be mended.
  virtual std::string place() const { return className(); }

 private:
  DisplayObject* findNamed(std::string_view wanted) const;
  [[noreturn]] void reportMissing(std::string_view path) const;

  std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace tolvane
