#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tolvane {

/// A program that runs beside this one, and is ended with this object.
class Process {
 public:
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  /// Waits for a line of its standard output. Throws if none comes.
  std::string readLine() const;

 private:
  std::string name_;
  pid_t id_ = 0;
  int output_ = -1;
};

/// The share of one core, in percent, that all threads of a process have used since this was made.
class CpuMeter {
 public:
  explicit CpuMeter(pid_t process);

  double percent() const;

 private:
  clockid_t clock_{};
  double usedBefore_;
  double start_;
};

}  // namespace tolvane
