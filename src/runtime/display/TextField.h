#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Shapes.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/TextStyle.h"

namespace tolvane {

class TextField final : public Shape {
 public:
  TextField(Stage& stage, const Rect& area, const TextStyle& style)
      : Shape(stage, area), style_(style) {}

  /// Setting what it already shows costs one comparison, so a label may be rewritten every frame.
  void setText(std::string_view text) { setContent(text, false); }
  /// Understands `<b>`, `<br>`, `<font color size>` and the common entities.
  void setHtml(std::string_view html) { setContent(html, true); }
  /// Without markup.
  std::string text() const;

  const TextLayout& layout() const;

 private:
  void setContent(std::string_view content, bool html);
  StyledText styled() const;
  void drawSelf(const Paint& paint, DrawList& list) const override;

  TextStyle style_;
  std::string content_;
  bool html_ = false;
  /// Made when first needed, since most changes of a text are never drawn in a fast run.
  mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace tolvane
