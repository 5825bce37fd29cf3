/*
 * Starts a helper program, reads its standard output line by line and measures the processor time
 * of a process. The constructor connects the child's output to a pipe, readLine takes from it, and
 * the destructor ends the child.
 */
#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <stdexcept>

namespace tolvane {
namespace {

// Applies to each byte and not to the whole line.
constexpr int patienceInMilliseconds = 15'000;

double secondsOn(clockid_t clock) {
  timespec time{};
  if (clock_gettime(clock, &time) != 0) throw std::runtime_error("the process has ended");
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

Process::Process(std::vector<std::string> command) : name_(command.front()) {
  std::vector<char*> words;
  words.reserve(command.size() + 1);
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  int ends[2];
  // The child does not inherit the two ends themselves. The copy made on its standard output lacks
  // the flag and stays open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int failure = posix_spawnp(&id_, words.front(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this end still open here, reading would not see the end of the output when the child
  // exits.
  close(ends[1]);
  output_ = ends[0];
  if (failure != 0) {
    // The destructor does not run for a constructor that throws.
    close(output_);
    throw std::runtime_error("cannot start " + name_);
  }
}

Process::~Process() {
  kill(id_, SIGTERM);
  // Collects the ended child, which would otherwise remain as a zombie. Waits for as long as it
  // takes to stop.
  waitpid(id_, nullptr, 0);
  close(output_);
}

std::string Process::readLine() const {
  pollfd readable{output_, POLLIN, 0};
  std::string line;
  for (char next = 0;; line += next) {
    // Reads single bytes, so that nothing after the line break is lost to the next call. The end
    // of the output throws just as a timeout does.
    if (poll(&readable, 1, patienceInMilliseconds) != 1 || read(output_, &next, 1) != 1) {
      throw std::runtime_error(name_ + " does not answer");
    }
    if (next == '\n') return line;
  }
}

CpuMeter::CpuMeter(pid_t process) {
  if (clock_getcpuclockid(process, &clock_) != 0) throw std::runtime_error("the process has ended");
  usedBefore_ = secondsOn(clock_);
  start_ = secondsOn(CLOCK_MONOTONIC);
}

double CpuMeter::percent() const {
  // Half a second of processor time within two seconds gives 25.
  return 100 * (secondsOn(clock_) - usedBefore_) / (secondsOn(CLOCK_MONOTONIC) - start_);
}

}  // namespace tolvane
