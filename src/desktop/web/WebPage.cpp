/*
 * Carries sources and pages between two programs over a stream socket. A message is a four-byte
 * size followed by CBOR; a page is followed by the raw pixels of its strips. These carry no
 * lengths: the reader works them out from the page's width, height and scale, so both ends must
 * cut strips alike.
 */
#include "desktop/web/WebPage.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tolvane {

// The members' names are the keys on the wire, and a missing key throws on reading.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, left, top, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PageSource, url, html, viewWidth, viewHeight, resources, final)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WebPage::Link, area, target)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WebPage, missing, title, width, height, pixelsPerUnit, links)

namespace {

constexpr std::uint32_t largestMessage = 32 << 20;

/// Calls `::send` or `::recv` until all the bytes are through.
template <class Byte>
void transfer(auto call, int socket, Byte* bytes, std::size_t count) {
  while (count > 0) {
    // The flag turns a write to a closed socket into an error instead of SIGPIPE, which by default
    // ends the program.
    const ssize_t moved = call(socket, bytes, count, MSG_NOSIGNAL);
    if (moved < 0 && errno == EINTR) continue;
    // For recv, zero means that the other end has closed.
    if (moved <= 0) throw std::runtime_error("the other end has gone");
    bytes += moved;
    count -= static_cast<std::size_t>(moved);
  }
}

void write(int socket, const void* bytes, std::size_t count) {
  transfer(::send, socket, static_cast<const char*>(bytes), count);
}

void read(int socket, void* bytes, std::size_t count) {
  transfer(::recv, socket, static_cast<char*>(bytes), count);
}

void writeMessage(int socket, const nlohmann::json& message) {
  const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(message);
  const auto size = static_cast<std::uint32_t>(bytes.size());
  write(socket, &size, sizeof size);
  write(socket, bytes.data(), size);
}

nlohmann::json readMessage(int socket) {
  std::uint32_t size = 0;
  read(socket, &size, sizeof size);
  // Checked before the buffer is allocated.
  if (size > largestMessage) throw std::length_error("the message is too long");
  std::vector<std::uint8_t> bytes(size);
  read(socket, bytes.data(), size);
  return nlohmann::json::from_cbor(bytes);
}

}  // namespace

void send(int socket, const PageSource& source) {
  writeMessage(socket, source);
}

void send(int socket, const WebPage& page) {
  writeMessage(socket, page);
  for (const auto& strip : page.strips) write(socket, strip->data(), strip->bytes());
}

PageSource receiveSource(int socket) {
  return readMessage(socket);
}

WebPage receivePage(int socket) {
  WebPage page = readMessage(socket);
  const int scale = page.pixelsPerUnit;
  // The leading 1.0 makes the product a double, which does not overflow as an int would. 1000 by
  // 3000 units at scale 2 is exactly the 12 million allowed.
  if (page.width < 0 || scale < 1 ||
      1.0 * page.width * page.height * scale * scale > WebPage::mostPixels) {
    throw std::length_error("the page is too large");
  }
  for (int top = 0; top < page.height; top += WebPage::stripHeight) {
    // A page 300 high comes as strips of 128, 128 and 44.
    const int height = std::min(WebPage::stripHeight, page.height - top);
    auto strip = std::make_shared<Bitmap>(page.width * scale, height * scale);
    read(socket, strip->data(), strip->bytes());
    page.strips.push_back(std::move(strip));
  }
  return page;
}

}  // namespace tolvane
