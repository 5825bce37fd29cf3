#pragma once

#include <set>
#include <string>

#include "drive/Harness.h"

namespace tolvane {

/// Reads every text on the screen a few times a second, for as long as it lives.
class Proofreader {
 public:
  explicit Proofreader(Harness& game);

  /// Each text that overflowed its field or had a character that the font lacks.
  const std::set<std::string>& faults() const { return faults_; }
  /// How many different texts it has seen.
  std::size_t textsRead() const { return texts_.size(); }

 private:
  void glance();
  void read(const TextField& field);

  Harness& game_;
  Duration nextGlance_{};
  std::set<std::string> faults_;
  std::set<std::string> texts_;
  Subscription steps_;
};

}  // namespace tolvane
