/*
 * Keeps a text's raw content and turns it into styled characters and a layout only on demand. A
 * change drops the cached layout, and the next drawing or query of it sets the text again.
 */
#include "runtime/display/TextField.h"

#include "runtime/Stage.h"
#include "runtime/core/Strings.h"

namespace tolvane {

void TextField::setContent(std::string_view content, bool html) {
  if (content == content_ && html == html_) return;
  content_ = content;
  html_ = html;
  layout_.reset();
}

StyledText TextField::styled() const {
  return html_ ? styledFromHtml(content_, style_) : styledFromPlain(content_, style_);
}

std::string TextField::text() const {
  std::u32string plain;
  for (const StyledCharacter& character : styled()) plain += character.code;
  return encodeUtf8(plain);
}

const TextLayout& TextField::layout() const {
  if (!layout_) {
    layout_ =
        std::make_shared<TextLayout>(layOut(styled(), style_, area(), stage().device().typefaces));
  }
  return *layout_;
}

void TextField::drawSelf(const Paint& paint, DrawList& list) const {
  // `layout()` also fills `layout_`, which the next line hands over.
  if (paint.matrix(area()).meets(paint.clip) && !layout().glyphs.empty()) {
    list.push_back({layout_, paint});
  }
}

}  // namespace tolvane
