#pragma once

#include <string>

#include "desktop/web/WebPage.h"
#include "runtime/display/DisplayObject.h"

namespace tolvane {

/// A drawn web page on the display list, behind a window of a given size. A drag scrolls it.
class PageSheet final : public DisplayObject {
 public:
  explicit PageSheet(Stage& stage);

  const WebPage& page() const { return page_; }
  void show(WebPage page);
  void scrollTo(double offset);
  void setWindow(const Rect& area);

  Signal<const std::string&> linkTapped;

 private:
  /// From the press on the sheet.
  struct Drag {
    Point start;
    double startOffset;
    bool scrolls = false;
  };

  Rect boundsUnder(const Matrix& matrix) const override { return matrix(window_); }
  void drawSelf(const Paint& paint, DrawList& list) const override;
  DisplayObject* hitSelf(Point point) override;

  void follow(Point finger);
  void tap(Point finger);

  WebPage page_;
  Rect window_;
  double offset_ = 0;
  Drag drag_{};
  Listeners listeners_;
};

}  // namespace tolvane
