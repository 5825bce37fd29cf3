/*
 * Answers litehtml's calls while a page is loaded, laid out and drawn. Addresses go through
 * resolve before resources_ is asked for a file or picture. Text is measured and written with the
 * fonts that create_font has stored, each known by its handle. The drawing calls paint on canvas_,
 * which is set only while draw runs, so they must not come at another time.
 */
#include "Host.h"

#include <utility>

#include "Boxes.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextLayout.h"

namespace tolvane {
namespace {

constexpr int lightestBold = 600;
constexpr std::size_t longestTitle = 1000;

bool isSpace(char32_t code) {
  return code == ' ' || (code >= '\t' && code <= '\r');
}

/// Latin text breaks only at spaces, and Japanese as it does in the game.
bool startsWord(char32_t before, char32_t code) {
  constexpr char32_t firstWide = 0x2e80;
  // One wide character of the two is enough to ask mayBreakBetween, so a Latin letter may part
  // from a kanji beside it, but two Latin letters stay together.
  return std::max(before, code) >= firstWide && mayBreakBetween(before, code);
}

}  // namespace

std::string Host::resolve(const char* reference, const char* base) const {
  if (!reference || !*reference) return "";
  // A base given with the call wins over the page's own, so that a picture named in an imported
  // sheet can be found from that sheet's address.
  return resolveAddress(base && *base ? base : base_, reference);
}

void Host::draw(litehtml::document& document, Canvas& canvas) {
  const litehtml::position all(0, 0, static_cast<int>(canvas.area().width),
                               static_cast<int>(canvas.area().height));
  canvas_ = &canvas;
  document.draw(0, 0, 0, &all);
  canvas_ = nullptr;
}

Host::Handle Host::create_font(const char*, int size, int weight, litehtml::font_style,
                               unsigned decoration, litehtml::font_metrics* metrics) {
  const Lettering& made = letterings_.emplace_back(
      fonts_, size, weight >= lightestBold, decoration & litehtml::font_decoration_underline);
  metrics->height = made.height();
  metrics->ascent = made.ascent();
  metrics->descent = made.height() - made.ascent();
  metrics->x_height = made.size() / 2;
  // The count after adding serves as the handle, so the first font gets 1 and 0 is never handed
  // out.
  return letterings_.size();
}

int Host::text_width(const char* text, Handle font) {
  return lettering(font).widthOf(text);
}

void Host::split_text(const char* text, const Words& onWord, const Words& onSpace) {
  std::u32string word;
  const auto endWord = [&] {
    // The exchange empties the word as it is reported, so calling this again at a second space or
    // at the end of the text reports nothing.
    if (!word.empty()) onWord(encodeUtf8(std::exchange(word, {})).c_str());
  };
  for (const char32_t code : decodeUtf8(text)) {
    if (isSpace(code)) {
      endWord();
      onSpace(encodeUtf8({&code, 1}).c_str());
    } else {
      if (!word.empty() && startsWord(word.back(), code)) endWord();
      word += code;
    }
  }
  endWord();
}

void Host::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, source_.viewWidth, source_.viewHeight);
}

void Host::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = source_.viewWidth;
  media.height = media.device_height = source_.viewHeight;
  media.color = 8;
  media.resolution = 96;
}

void Host::set_caption(const char* caption) {
  if (!title_.empty()) return;
  for (const std::string& word : words(caption)) title_ += (title_.empty() ? "" : " ") + word;
  // Cut by code points and not by bytes, so that no character is split in the middle.
  title_ = encodeUtf8(decodeUtf8(title_).substr(0, longestTitle));
}

void Host::set_base_url(const char* base) {
  // The new base may itself be relative, and an empty one leaves the old base in place.
  if (const std::string address = resolve(base); !address.empty()) base_ = address;
}

void Host::import_css(std::string& text, const std::string& url, std::string& base) {
  // The caller gets the sheet's own address back in base, so what the sheet refers to is looked up
  // from there and not from the page.
  base = resolve(url.c_str(), base.c_str());
  text = resources_.file(base);
}

void Host::load_image(const char* reference, const char* base, bool) {
  resources_.file(resolve(reference, base));
}

void Host::get_image_size(const char* reference, const char* base, litehtml::size& size) {
  const Bitmap* picture = resources_.picture(resolve(reference, base));
  size.width = picture ? picture->width() : 0;
  size.height = picture ? picture->height() : 0;
}

void Host::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                     const litehtml::position& box) {
  lettering(font).write(*canvas_, text, {1.0 * box.x, 1.0 * box.y}, pixelOf(color));
}

void Host::draw_list_marker(Handle, const litehtml::list_marker& marker) {
  RoundedBox dot{rectOf(marker.pos)};
  // RoundedBox::cover cuts a radius to half the shorter side, so the full width is more than
  // enough to turn a square box into a disc.
  if (marker.marker_type != litehtml::list_style_type_square) dot.radii.fill(dot.box.width);
  canvas_->fill(dot, pixelOf(marker.color));
}

void Host::draw_background(Handle, const litehtml::background_paint& background) {
  const std::string address = resolve(background.image.c_str(), background.baseurl.c_str());
  paintBackground(*canvas_, background, resources_.picture(address));
}

void Host::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box,
                        bool) {
  if (borders.is_visible()) paintBorders(*canvas_, borders, box);
}

void Host::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool,
                    bool) {
  canvas_->pushClip(shapeOf(box, radii));
}

}  // namespace tolvane
