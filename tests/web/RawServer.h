#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tolvane {

/// A server on loopback that sends whatever bytes a test likes, and notes what it was asked.
class RawServer {
 public:
  struct Reply {
    enum class Then { HangUp, FallSilent, SendForever };

    std::string bytes;
    Then then = Then::HangUp;
  };
  /// Gets the path and the query, in the server's thread.
  using Answer = std::function<Reply(const std::string& target)>;

  static Reply ok(std::string_view body) { return status(200, body); }
  static Reply status(int code, std::string_view body, std::string_view headers = "");
  static Reply redirect(const std::string& to) {
    return status(302, "", "Location: " + to + "\r\n");
  }

  explicit RawServer(Answer answer);
  ~RawServer();

  const std::string& host() const { return host_; }
  std::string url(std::string_view target) const { return "http://" + host_ + std::string(target); }
  /// The paths and queries since the last call.
  std::vector<std::string> asked();

 private:
  void serve(int connection);

  Answer answer_;
  int socket_;
  std::string host_;
  std::mutex mutex_;
  std::vector<std::string> asked_;
  std::vector<int> silent_;
  std::thread thread_;
};

}  // namespace tolvane
