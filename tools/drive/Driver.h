#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace tolvane {

class Harness;

/// Carries out one line of the commands in docs/driver.md, and gives its answer: a line of JSON.
std::string answer(Harness& harness, std::string_view line);

/// Answers line after line until the game is told to quit or the input ends.
void drive(Harness& harness, std::istream& input, std::ostream& output);

}  // namespace tolvane
