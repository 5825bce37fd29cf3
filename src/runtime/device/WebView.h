#pragma once

#include <functional>
#include <string>

#include "runtime/core/Geometry.h"

namespace tolvane {

/// A web page floating above the game. It is hidden by moving it off the screen.
class WebView {
 public:
  /// Each is called between frames, never from inside `load`, and may destroy the view.
  struct Events {
    /// A page has been loaded, whether by `load` or by a link.
    std::function<void()> completed;
    /// A page could not be had, or took more than 15 seconds.
    std::function<void()> failed;
    /// The page wants to go to `target`; answering false keeps it where it is.
    std::function<bool(const std::string& target)> mayNavigate;
  };

  virtual ~WebView() = default;

  /// In stage units.
  virtual void setViewPort(const Rect& area) = 0;
  /// Replaces a load under way. False, with no event, when the address is refused outright.
  [[nodiscard]] virtual bool load(const std::string& url) = 0;

  virtual std::string title() const = 0;
  /// The address of the page shown, after any redirect.
  virtual std::string location() const = 0;
};

}  // namespace tolvane
