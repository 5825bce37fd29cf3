#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/core/Time.h"
#include "runtime/display/DrawList.h"
#include "runtime/display/Pose.h"
#include "runtime/display/Touch.h"
#include "runtime/time/Tween.h"

namespace tolvane {

class Clip;
class Container;
class Stage;

/// Anything on the display list. Always owned by a `shared_ptr`: its parent's, and anyone else's
/// who wants it to survive removal.
class DisplayObject : public Pose, public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(Stage& stage) : stage_(stage) {}
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject() = default;

  std::string name;

  Stage& stage() const { return stage_; }
  /// The C++ class, or for a plain clip its symbol.
  virtual std::string className() const;

  Container* parent() const { return parent_; }
  /// Does nothing without a parent. The object is gone afterwards unless someone else holds it.
  void removeFromParent();
  /// Puts it above its siblings, if it has a parent.
  void raise();
  /// Puts it below its siblings, if it has a parent.
  void lower();
  /// True for `ancestor` itself too.
  bool isWithin(const DisplayObject& ancestor) const;
  /// False while its parent's timeline is on a frame that does not hold it.
  bool present() const { return present_; }
  /// It is on the stage, and it and all its ancestors are visible and present.
  bool shown() const;

  /// In its parent's coordinates. Invisible and transparent children count.
  Rect bounds() const { return boundsUnder(matrix()); }
  Rect stageBounds() const { return boundsUnder(stageMatrix()); }
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  bool overlaps(const DisplayObject& other) const {
    return stageBounds().meets(other.stageBounds());
  }
  /// From its own coordinates to the stage's.
  Matrix stageMatrix() const;
  /// Moves it so that the top-left corner, or the centre, of its bounds lies on `point`.
  void moveCornerTo(Point point);
  void moveCentreTo(Point point);

  /// Only what lies within this sibling's bounds shows and can be touched; the sibling does not.
  void setMask(DisplayObject& mask);

  Subscription on(Touch kind, std::function<void(const TouchEvent&)> listener);
  Subscription onTap(std::function<void()> listener);
  bool listensForTouch() const { return touched_.heard(); }

  /// Calls `action` once after `delay` of real time, halted or not. Until then this object and
  /// all that holds it, or last held it, stay alive, so `action` may capture `this` and use its
  /// scene. Not for use in the object's own constructor.
  void after(Duration delay, std::function<void()> action);
  /// Starts a motion; whatever it does at time 0 happens at once. While it runs it keeps its
  /// targets alive, and this object in the way that `after` does.
  Tween animate(Motion motion);
  /// Repeats a motion until it is stopped or this object or a target is gone.
  Tween animateForever(Motion motion);
  /// What pending work on this object has to keep alive.
  std::vector<std::shared_ptr<DisplayObject>> lineage();

 protected:
  virtual Rect boundsUnder(const Matrix& matrix) const = 0;
  virtual void drawSelf(const Paint& paint, DrawList& list) const = 0;
  /// The target of a touch at `point` in its own coordinates, if that hits it.
  virtual DisplayObject* hitSelf(Point point);
  virtual void collectPlaying(std::vector<std::shared_ptr<Clip>>& /*clips*/) {}

 private:
  friend class Clip;
  friend class Container;
  friend class Stage;
  friend class TouchRouter;

  void draw(const Paint& outer, DrawList& list) const;
  DisplayObject* hit(Point inParent);

  Stage& stage_;
  Container* parent_ = nullptr;
  std::weak_ptr<DisplayObject> formerParent_;
  std::shared_ptr<DisplayObject> mask_;
  Signal<const TouchEvent&> touched_;
  bool present_ = true;
  bool isMask_ = false;
};

/// Shares the ownership of an object, to keep it in a field or a callback.
template <class T>
std::shared_ptr<T> share(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace tolvane
