#pragma once

#include <memory>

#include "battle/BattlePart.h"

namespace tolvane {

/// Turns the finger into the leader marker's target, and keeps the camera on the marker. So a
/// finger held still works like a joystick, until the camera meets the edge of the field.
class Steering : BattlePart {
 public:
  explicit Steering(FieldScene& owner);

  /// Once the field holds all that it will.
  void start(Listeners& listeners);
  /// The field may have scrolled under a finger that is down.
  void followFinger();
  void moveCamera();
  /// Forgets any finger, and sends the swarm to a point of the field.
  void leadTo(Point target);

  const std::shared_ptr<Clip> touchLayer = make("TouchLayer", "touchLayer");
  bool onTouch = false;
  /// The marker's target, on the field.
  Point touchPoint1 = stageCentre;
  /// The point of the field that the camera looks at.
  Point centerPosition = stageCentre;

 private:
  void onTouchBegin(Point finger);
  void onTouchMove(Point finger);
  void setMovePosition(Point finger) { touchPoint1 = onField(finger); }
  void withoutTouch();
  Point onField(Point finger) const;

  /// On the screen.
  Point lastTouchPoint1 = stageCentre;
  double fieldHeight = 0;
};

}  // namespace tolvane
