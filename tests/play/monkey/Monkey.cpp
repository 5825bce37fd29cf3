/*
 * Does one random thing to the game for each call of `act`: a touch, a wait, a clock change, a
 * suspension or a restart. The touches share `finger_`, and some leave it down, so that a press
 * can run on into the actions after it. An action is written into the diary before it is carried
 * out, so that the last line tells what was under way when something fails.
 */
#include "Monkey.h"

#include <algorithm>

#include "desktop/graphics/Viewport.h"

namespace tolvane {

void Monkey::act() {
  // The percentages must add up to 100, or a high roll runs past the end of the table. A roll of
  // 65 passes `tap` (65 - 50 = 15) and `drum` (15 - 12 = 3) and stops at `hold`, as 3 < 5.
  static constexpr struct {
    int percent;
    void (Monkey::*run)();
  } actions[] = {{50, &Monkey::tap},     {12, &Monkey::drum},  {5, &Monkey::hold},
                 {5, &Monkey::press},    {6, &Monkey::drag},   {7, &Monkey::swipe},
                 {4, &Monkey::lift},     {4, &Monkey::idle},   {4, &Monkey::suspend},
                 {2, &Monkey::setClock}, {1, &Monkey::restart}};
  int roll = dice_.below(100);
  const auto* action = actions;
  while (roll >= action->percent) roll -= action++->percent;
  (this->*action->run)();
  // Faults hide in what happens while something slides, so it has long spells of haste.
  if (dice_.oneIn(hasty_ ? 40 : 20)) hasty_ = !hasty_;
  // One time in eight the next action follows without a pause.
  if (!dice_.oneIn(8)) game_.wait(dice_.span(20ms, hasty_ ? 300ms : 1500ms));
}

void Monkey::tap() {
  aim("taps");
  game_.tap(finger_);
}

void Monkey::drum() {
  aim("drums on");
  const auto gap = dice_.span(5ms, 400ms);
  // Two taps in three cases out of four, otherwise 3 to 12, all with the same gap.
  for (int taps = dice_.oneIn(4) ? 3 + dice_.below(10) : 2; taps > 0; --taps) {
    game_.tap(finger_);
    game_.wait(gap);
  }
}

void Monkey::hold() {
  press();
  idle();
  lift();
}

void Monkey::press() {
  aim("presses");
  game_.down(finger_);
}

void Monkey::drag() {
  press();
  // `slide` takes a distance, so the finger's place is subtracted to make it end at the chosen
  // point.
  slide(dice_.within(visibleArea(game_.stage())) - finger_);
  lift();
}

void Monkey::swipe() {
  press();
  do {
    slide({dice_.between(-500, 500), dice_.between(-40, 40)});
  } while (dice_.oneIn(3));
  // In one case out of three the finger stays down for whatever comes next.
  if (!dice_.oneIn(3)) lift();
}

void Monkey::lift() {
  diary_.note("lifts the finger");
  letGo();
}

void Monkey::idle() {
  game_.wait(note("waits", dice_.span(200ms, 12s)));
}

void Monkey::suspend() {
  game_.deactivate();
  game_.wait(note("suspends for", dice_.oneIn(5) ? dice_.span(901s, 1h) : dice_.span(1ms, 3min)));
  // The clock may also change while the game is suspended, and now and then a restart takes the
  // place of the return.
  if (dice_.oneIn(10)) setClock();
  dice_.oneIn(15) ? restart() : game_.activate();
}

void Monkey::setClock() {
  const auto jump = dice_.span(1s, std::chrono::years(200));
  // No phone's clock can be set to before 1970.
  const auto back = std::min(jump, game_.clock().wall());
  game_.jump(note("moves the clock by", dice_.oneIn(2) ? jump : -back));
}

void Monkey::restart() {
  const bool killed = dice_.oneIn(2);
  game_.restart(killed ? Harness::Ending::Killed : Harness::Ending::Quit,
                note(killed ? "kills the game for" : "quits for", dice_.span(1s, 24h)));
}

void Monkey::aim(const std::string& verb) {
  finger_ = dice_.oneIn(4) ? dice_.within(visibleArea(game_.stage())) : pointOfAControl();
  // Looked up before the touch, which may change what lies there.
  const DisplayObject* target = game_.stage().finger().targetAt(finger_);
  diary_.note(verb + " " + (target ? game_.pathOf(*target) : "nothing") + " at " +
              std::to_string(std::lround(finger_.x)) + " " +
              std::to_string(std::lround(finger_.y)));
}

Point Monkey::pointOfAControl() {
  // `Harness::targets` searches every covered control for a gap, which is too slow for each touch.
  std::vector<DisplayObject*> controls = descendants(game_.stage().root());
  std::erase_if(controls, [](const DisplayObject* object) { return !object->listensForTouch(); });
  const Rect screen = visibleArea(game_.stage());
  for (const DisplayObject* control : dice_.shuffled(std::move(controls))) {
    if (!onScreen(*control)) continue;
    const Point point = dice_.within(control->stageBounds().intersection(screen));
    const DisplayObject* target = game_.stage().finger().targetAt(point);
    // The point counts only if the touch would reach the control or something inside it. If
    // another object covers it, the next control gets its turn, without a second try for this one.
    if (target && target->isWithin(*control)) return point;
  }
  return dice_.within(screen);
}

void Monkey::slide(Point distance) {
  diary_.note("slides by " + std::to_string(std::lround(distance.x)) + " " +
              std::to_string(std::lround(distance.y)));
  const int steps = 1 + dice_.below(6);
  for (int step = 0; step < steps; ++step) {
    // Equal parts, so 300 in 4 steps moves by 75 each time, and the game sees a path instead of
    // one leap.
    finger_ = finger_ + Point{distance.x / steps, distance.y / steps};
    game_.move(finger_);
    game_.wait(dice_.span(5ms, 150ms));
  }
}

// Hands `time` back so that it can be noted within the very call that uses it, and before that
// call runs.
std::chrono::milliseconds Monkey::note(const std::string& verb, std::chrono::milliseconds time) {
  diary_.note(verb + " " + std::to_string(time.count()) + " ms");
  return time;
}

}  // namespace tolvane
