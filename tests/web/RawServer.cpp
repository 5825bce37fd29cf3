/*
 * Answers HTTP requests on a loopback port with bytes that may break the protocol. One thread
 * accepts connections and serves them in turn, so a reply that sends forever holds up the next
 * connection until its client leaves. The list of targets is shared with the test's thread and
 * guarded by the mutex.
 */
#include "RawServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "runtime/core/Strings.h"

namespace tolvane {

RawServer::Reply RawServer::status(int code, std::string_view body, std::string_view headers) {
  return {numbered("HTTP/1.1 ", code) + " -\r\nConnection: close\r\n" + std::string(headers) +
          "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body)};
}

RawServer::RawServer(Answer answer)
    : answer_(std::move(answer)), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port was left at 0, so the system picks a free one, and getsockname writes it back into
  // address for host_.
  if (bind(socket_, generic, size) || listen(socket_, SOMAXCONN) ||
      getsockname(socket_, generic, &size)) {
    throw std::runtime_error("cannot listen on loopback");
  }
  host_ = numbered("127.0.0.1:", ntohs(address.sin_port));
  thread_ = std::thread([this] {
    for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0;) serve(connection);
  });
}

RawServer::~RawServer() {
  // The order matters: the shutdown makes the waiting accept fail, which ends the thread. After
  // the join nothing else touches silent_, so it needs no lock.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
  for (const int connection : silent_) close(connection);
}

std::vector<std::string> RawServer::asked() {
  const std::lock_guard lock(mutex_);
  return std::exchange(asked_, {});
}

void RawServer::serve(int connection) {
  const timeval patience{.tv_sec = 5, .tv_usec = 0};
  // A client that neither sends nor reads for five seconds must not block the single thread for
  // good.
  for (const int direction : {SO_RCVTIMEO, SO_SNDTIMEO}) {
    setsockopt(connection, SOL_SOCKET, direction, &patience, sizeof patience);
  }
  std::string head;
  for (char byte; !head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) head += byte;

  if (head.starts_with("GET ")) {
    const std::string target = words(head).at(1);
    {
      const std::lock_guard lock(mutex_);
      asked_.push_back(target);
    }
    const auto put = [&](const std::string& bytes) {
      // Without MSG_NOSIGNAL, writing to a client that has hung up would kill the process. Here it
      // returns false, which ends SendForever.
      return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
    };
    const Reply reply = answer_(target);
    put(reply.bytes);
    // The connection stays open without another byte, and the destructor closes it.
    if (reply.then == Reply::Then::FallSilent) return silent_.push_back(connection);
    while (reply.then == Reply::Then::SendForever && put(std::string(1 << 16, 'x'))) continue;
  }
  close(connection);
}

}  // namespace tolvane
