/*
 * Steps one count by ones, tens or hundreds and shows it as three digits. A tap goes to press,
 * which bounds the new count, rewrites the labels, sounds and then tells the owner, so the owner
 * finds the new count in place. _ini has to run first, since press uses both pointers that it
 * sets.
 */
#include "bakery/Counter.h"

#include <algorithm>
#include <array>

#include "runtime/core/Strings.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

constexpr std::array places{1, 10, 100};

int digitOf(int count, int place) {
  return count / place % 10;
}

}  // namespace

void Counter::_ini(Main& main, Owner& owner) {
  main_ = &main;
  rootScene = &owner;
  for (const int place : places) {
    listeners_ += child(numbered("upButton", place)).onTap([this, place] { press(place); });
    listeners_ += child(numbered("downButton", place)).onTap([this, place] { press(-place); });
  }
  setCounterCount(count);
}

void Counter::setCounterCount(int newCount) {
  count = newCount;
  const std::array digits{oneCount(), tenCount(), handredCount()};
  for (std::size_t index = 0; index < places.size(); ++index) {
    child<TextField>(numbered("label", places.at(index)))
        .setText(MyUtil::Han2Zen(digits.at(index)));
  }
}

int Counter::handredCount() const {
  return digitOf(count, 100);
}

int Counter::tenCount() const {
  return digitOf(count, 10);
}

int Counter::oneCount() const {
  return digitOf(count, 1);
}

void Counter::press(int step) {
  // A tenth hundred would need a fourth digit, so such a press ends without sound or report.
  const bool nowhereToCarry = step == places.back() && handredCount() == 9;
  if (nowhereToCarry) return;
  // With the default bound, 150 + 100 gives 200 and 5 − 10 gives 0.
  setCounterCount(std::max(std::min(count + step, MAX_COUNT), 0));
  main_->soundMaster.playSE("buttonSound");
  rootScene->changeCounter(*this);
}

}  // namespace tolvane
