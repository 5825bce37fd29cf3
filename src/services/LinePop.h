#pragma once

#include <string>

#include "runtime/display/Clip.h"

namespace tolvane {

class Main;

/// The pop-up that offers the maker's friend-add page.
class LinePop : public Clip {
 public:
  /// The names of the effects for opening and adding, and for going back; empty plays nothing.
  LinePop(Main& main, std::string okSeStr, std::string noSeStr);

  void popOpen();
  void popClose();

 private:
  /// The buttons act only once the opening animation is over.
  void onRelease(std::string_view button, const std::string& effect, std::function<void()> action);

  Main& main_;
  std::string okSeStr;
  std::string noSeStr;
  bool open_ = false;
  Listeners listeners_;
};

}  // namespace tolvane
