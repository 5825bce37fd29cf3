#pragma once

#include <deque>
#include <iostream>
#include <string>

namespace tolvane {

/// The last things that were done to the game.
class Diary {
 public:
  /// Read aloud, it is of use even when a sanitizer ends the process.
  explicit Diary(bool aloud = false) : aloud_(aloud) {}

  void note(std::string line) {
    if (aloud_) std::cout << line << std::endl;
    lines_.push_back(std::move(line));
    if (lines_.size() > linesKept) lines_.pop_front();
  }
  std::string lastLines() const {
    std::string text;
    for (const std::string& line : lines_) text += "  " + line + "\n";
    return text;
  }

 private:
  static constexpr std::size_t linesKept = 40;

  bool aloud_;
  std::deque<std::string> lines_;
};

}  // namespace tolvane
