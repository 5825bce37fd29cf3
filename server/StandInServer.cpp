#include "server/StandInServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

#include "server/Routes.h"

namespace tolvane {
namespace {

using namespace std::chrono_literals;

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t workers = 6;
/// Stopping waits for the connections that are open, so none may stay silent for longer.
constexpr std::chrono::seconds patience = 1s;

}  // namespace

StandInServer::StandInServer(const Setup& setup) : server_(std::make_unique<httplib::Server>()) {
  server_->new_task_queue = [] { return new httplib::ThreadPool(workers); };
  server_->set_keep_alive_max_count(1)
      .set_keep_alive_timeout(patience.count())
      .set_read_timeout(patience)
      .set_write_timeout(patience)
      .set_payload_max_length(0)
      .set_tcp_nodelay(true);

  // In place of the library's options, which would let another program share the port.
  const auto socket = std::make_shared<int>();
  server_->set_socket_options([socket](int made) { *socket = made; });
  const int port = server_->bind_to_any_port(loopback);
  if (port <= 0) throw std::runtime_error("the stand-in server found no free port");
  // The library's queue of five would drop some of the requests of a page with many pictures.
  listen(*socket, SOMAXCONN);
  host_ = loopback + (":" + std::to_string(port));

  addRoutes(*server_, setup, host_);
  listening_ = std::async(std::launch::async, [this] { server_->listen_after_bind(); });
}

StandInServer::~StandInServer() {
  // A server that has not begun to run yet would not hear that it is to stop.
  while (!server_->is_running() && listening_.wait_for(1ms) == std::future_status::timeout) {
  }
  server_->stop();
}

std::string StandInServer::reachable(std::string_view url) const {
  constexpr std::string_view secure = "https";
  if (!url.starts_with(std::string(secure) + "://" + host_ + "/")) return std::string(url);
  return "http" + std::string(url.substr(secure.size()));
}

}  // namespace tolvane
