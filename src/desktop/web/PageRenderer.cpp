/*
 * Draws each page in a child process and brings the answer back to the polling thread. A Job
 * starts the process and a worker thread that blocks on the socket; poll() or settleOne() finds
 * its future ready and calls done. Dropping the subscription destroys the Job, which kills the
 * process to release the worker.
 */
#include "desktop/web/PageRenderer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <future>
#include <utility>

#include "desktop/Folders.h"

namespace tolvane {
namespace {

constexpr auto pollPeriod = 10ms;

/// The page program, with a socket for its standard input. If it cannot be started, the socket
/// leads nowhere.
class PageProcess {
 public:
  PageProcess() {
    std::array ends{-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return;
    socket_ = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
      posix_spawn_file_actions_addopen(&files, output, "/dev/null", O_WRONLY, 0);
    }
    // The child keeps only its three standard descriptors.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    std::string program = findPageProgram();
    const std::array<char*, 2> arguments{program.data(), nullptr};
    // Zero marks a process that never started; passed to kill, it would signal our whole process
    // group.
    if (posix_spawn(&id_, program.c_str(), &files, nullptr, arguments.data(), environ)) id_ = 0;
    posix_spawn_file_actions_destroy(&files);
    // Were this end left open here, a read would not notice the child's death.
    close(ends[1]);
  }
  PageProcess(const PageProcess&) = delete;
  PageProcess& operator=(const PageProcess&) = delete;
  ~PageProcess() {
    stop();
    if (id_) waitpid(id_, nullptr, 0);
    close(socket_);
  }

  /// Blocks until the answer is there, or `stop` is called from another thread.
  std::optional<WebPage> ask(const PageSource& source) const {
    try {
      send(socket_, source);
      return receivePage(socket_);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  void stop() const {
    if (id_) kill(id_, SIGKILL);
    // Wakes a worker that is blocked on the socket.
    shutdown(socket_, SHUT_RDWR);
  }

 private:
  int socket_ = -1;
  pid_t id_ = 0;
};

}  // namespace

class PageRenderer::Job {
 public:
  Job(PageRenderer& renderer, PageSource source, Done done)
      : renderer_(renderer),
        done_(std::move(done)),
        answer_(std::async(std::launch::async, &PageProcess::ask, &process_, std::move(source))) {
    renderer_.jobs_.push_back(this);
  }
  ~Job() {
    // The future's destructor waits for the worker, so without this it would block until the page
    // was drawn. answer_ is declared after process_, so the worker has ended before the socket is
    // closed.
    process_.stop();
    std::erase(renderer_.jobs_, this);
  }

  bool endsBy(std::chrono::steady_clock::time_point deadline) const {
    return answer_.wait_until(deadline) == std::future_status::ready;
  }

  /// The call may destroy this job.
  void deliver() {
    std::erase(renderer_.jobs_, this);
    // The function is moved to a temporary, since done may destroy this job, as
    // PageLoad::onRendered does by clearing rendering_.
    std::exchange(done_, {})(answer_.get());
  }

 private:
  PageRenderer& renderer_;
  Done done_;
  PageProcess process_;
  std::future<std::optional<WebPage>> answer_;
};

Subscription PageRenderer::render(PageSource source, Done done) {
  return Subscription(std::make_shared<Job>(*this, std::move(source), std::move(done)));
}

void PageRenderer::poll() {
  lastPoll_ = clock_.running();
  if (!polling_) return;
  // The empty deadline lies in the past, so endsBy() does not wait.
  const auto ended = std::ranges::find_if(jobs_, [](const Job* job) { return job->endsBy({}); });
  // One page a poll, since the call may change jobs_.
  if (ended != jobs_.end()) (*ended)->deliver();
}

std::optional<Duration> PageRenderer::nextPoll() const {
  if (!polling_ || jobs_.empty()) return std::nullopt;
  return lastPoll_ + pollPeriod;
}

bool PageRenderer::settleOne(std::chrono::steady_clock::time_point deadline) {
  // A later page that is ready still waits for the oldest.
  if (jobs_.empty() || !jobs_.front()->endsBy(deadline)) return false;
  jobs_.front()->deliver();
  return true;
}

}  // namespace tolvane
