#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace tolvane {

/// Stands in for the maker's API server, push server and web site, on a free loopback port and in
/// threads of its own. It keeps nothing of what it is told.
class StandInServer {
 public:
  struct Setup {
    std::filesystem::path assetFolder;
    /// Hands out the keys that make the game show test interstitials.
    bool testAds = false;
  };

  /// Throws when there is no port to be had.
  explicit StandInServer(const Setup& setup);
  ~StandInServer();

  /// With its port.
  const std::string& host() const { return host_; }
  /// It speaks no TLS, so an https address of its own becomes http. Any other stays as it is.
  std::string reachable(std::string_view url) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string host_;
  std::future<void> listening_;
};

}  // namespace tolvane
