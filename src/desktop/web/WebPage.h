#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/graphics/Bitmap.h"
#include "runtime/core/Geometry.h"

namespace tolvane {

/// What the page program is given. Lengths are CSS pixels, which are stage units.
struct PageSource {
  std::string url;
  std::string html;
  int viewWidth = 0;
  int viewHeight = 0;
  /// Style sheets and pictures by their addresses; empty for one that could not be had.
  std::map<std::string, std::string> resources;
  /// Draw the page even if it asks for more.
  bool final = false;
};

/// What the page program answers: either `missing`, or all the rest.
struct WebPage {
  struct Link {
    Rect area;
    std::string target;
  };

  /// The page's picture is cut into strips this high, so that only those in view need a texture.
  static constexpr int stripHeight = 128;
  /// A longer page is drawn less sharply, and then cut off.
  static constexpr int mostPixels = 12'000'000;

  std::vector<std::string> missing;

  std::string title;
  int width = 0;
  int height = 0;
  int pixelsPerUnit = 1;
  std::vector<std::shared_ptr<const Bitmap>> strips;
  /// Bottom first.
  std::vector<Link> links;
};

/// Both travel over a blocking socket. A broken or cut-off message is a `std::exception`.
void send(int socket, const PageSource& source);
void send(int socket, const WebPage& page);
PageSource receiveSource(int socket);
WebPage receivePage(int socket);

}  // namespace tolvane
