#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

#include "app/Options.h"

namespace tolvane {

/// The game's options, and the way that its programs report what keeps them from running.
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description);

  /// For a program that has further options.
  CLI::App& parser() { return parser_; }

  /// Returns the status of `program`. A wrong option gives one line on `errors` and status 2; an
  /// exception from `program` one line and status 1.
  int run(int argc, const char* const* argv, const std::function<int(const Options&)>& program,
          std::ostream& errors = std::cerr);

 private:
  Options options_;
  CLI::App parser_;
};

}  // namespace tolvane
