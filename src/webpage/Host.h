/*
 * Answers litehtml's questions about fonts, sizes, style sheets and pictures while it parses and
 * lays out a page, and passes its paint calls on to a Canvas. litehtml knows fonts only by handles
 * into `letterings_`. Requests go to `resources_`, which lists what did not come with the page, so
 * `missing()` is worth reading only after parsing. `draw` comes last, since there is a canvas only
 * while it runs. The source and the fonts are held by reference and must outlive the Host.
 */
#pragma once

#include <litehtml/litehtml.h>

#include <deque>
#include <string>

#include "Lettering.h"
#include "Resources.h"

namespace tolvane {

/// Everything that litehtml asks of the program around it.
class Host final : public litehtml::document_container {
 public:
  // The base starts as the page's own address and holds until something sets another.
  Host(const PageSource& source, const Fonts& fonts)
      : source_(source), fonts_(fonts), resources_(source), base_(source.url) {}
  virtual ~Host() = default;

  const std::string& title() const { return title_; }
  const std::vector<std::string>& missing() const { return resources_.missing(); }
  /// Against `base` if there is one, and otherwise against the page.
  std::string resolve(const char* reference, const char* base = nullptr) const;
  void draw(litehtml::document& document, Canvas& canvas);

 private:
  using Handle = litehtml::uint_ptr;
  using Words = std::function<void(const char*)>;

  Handle create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                     litehtml::font_metrics* metrics) override;
  int text_width(const char* text, Handle font) override;
  void split_text(const char* text, const Words& onWord, const Words& onSpace) override;
  // The product is made in 64 bits, so it cannot overflow before the division. The fraction is
  // dropped: 12 points give 16 pixels, and 10 give 13.
  int pt_to_px(int points) const override { return static_cast<int>(points * 96LL / 72); }
  // The ems of the default style sheet build on this, so an h1 of 2em comes to 32 pixels.
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "sans-serif"; }
  void get_client_rect(litehtml::position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;

  void set_caption(const char* caption) override;
  void set_base_url(const char* base) override;
  void import_css(std::string& text, const std::string& url, std::string& base) override;
  void load_image(const char* reference, const char* base, bool) override;
  void get_image_size(const char* reference, const char* base, litehtml::size& size) override;

  void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                 const litehtml::position& box) override;
  void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
  void draw_background(Handle, const litehtml::background_paint& background) override;
  void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box,
                    bool) override;
  void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool,
                bool) override;
  // litehtml calls this only while it draws, when `canvas_` is set.
  void del_clip() override { canvas_->popClip(); }

  // A page that is drawn once has no use for these.
  void delete_font(Handle) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  // Leaves the text as written, so a page's text-transform has no effect.
  void transform_text(std::string&, litehtml::text_transform) override {}
  void get_language(std::string&, std::string&) const override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    // Null makes litehtml build its own element for the tag.
    return nullptr;
  }

  /// A font's handle counts from 1.
  Lettering& lettering(Handle font) { return letterings_.at(font - 1); }

  const PageSource& source_;
  const Fonts& fonts_;
  Resources resources_;
  std::string base_;
  std::string title_;
  // A deque, so that adding a font at the end leaves references to earlier ones valid.
  std::deque<Lettering> letterings_;
  /// Only during `draw`.
  Canvas* canvas_ = nullptr;
};

}  // namespace tolvane
