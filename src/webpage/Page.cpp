/*
 * Turns a page's source into a drawn page with its links, or into a list of what is still to be
 * fetched. Parsing makes litehtml ask the Host for style sheets and pictures, so the list is read
 * right after it and before any layout. Layout then settles the height, the height settles the
 * sharpness, and both settle the canvas. Links are collected last, because their boxes exist only
 * once the page is laid out.
 */
#include "Page.h"

#include <algorithm>

#include "Boxes.h"
#include "Host.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

constexpr int sharpPixelsPerUnit = 2;
constexpr int longestPage = 20'000;
constexpr std::size_t mostLinks = 2000;

// litehtml has no such rules of its own: without this sheet even a div or a table would be laid
// out inline. A page's own styles override it.
constexpr auto defaultStyle = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, blockquote, center, hr, form,
address, article, aside, figure, figcaption, footer, header, main, nav, section, br { display: block }
head, title, meta, link, base, style, script, template, iframe, input, select { display: none }
html { height: 100%; width: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote { margin: 1em 0 }
h1, h2, h3, h4, h5, h6 { margin: 0.7em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em } small { font-size: 0.83em }
a[href] { color: #00e; text-decoration: underline } u { text-decoration: underline }
ul, ol, dd, blockquote { padding-left: 40px }
ul { list-style-type: disc } ol { list-style-type: decimal } li { display: list-item }
center, th, caption { text-align: center }
pre { white-space: pre }
hr { margin: 0.5em 0; border-top: 1px solid gray }
img, button { display: inline-block }
table { display: table; border-spacing: 2px } caption { display: table-caption }
thead, tbody, tfoot { display: table-row-group } tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

/// An inline element has one on each of its lines.
std::vector<Rect> boxesOf(litehtml::element& element) {
  litehtml::position place = element.get_placement();
  if (element.get_display() != litehtml::display_inline) {
    // The placement is the content alone, so this grows it outwards: 100 by 20 with a padding of 5
    // and a border of 1 becomes 112 by 32.
    place += element.get_paddings();
    place += element.get_borders();
    return {rectOf(place)};
  }
  litehtml::position::vector lines;
  element.get_inline_boxes(lines);
  std::vector<Rect> boxes;
  for (const auto& line : lines) {
    // The line boxes count from the element's own place, so they are moved there.
    boxes.push_back(Matrix{.tx = 1.0 * place.x, .ty = 1.0 * place.y}(rectOf(line)));
  }
  return boxes;
}

/// `target` is that of the link around `element`, if any.
void collectLinks(litehtml::element& element, std::string target, const Host& host,
                  std::vector<WebPage::Link>& links) {
  // Text needs no box of its own, as the element around it has one. Leaving here also skips
  // everything inside a hidden element.
  if (!element.is_visible() || element.get_display() == litehtml::display_inline_text) return;
  if (element.get_tagName() == std::string_view("a")) {
    // Replaces the outer target even with an empty one, so a link that leads nowhere does not
    // inherit the link around it.
    target = host.resolve(element.get_attr("href"));
  }
  // Elements inside a link add their own boxes, so a picture taller than its line is covered too.
  if (!target.empty() && links.size() < mostLinks) {
    for (const Rect& box : boxesOf(element)) links.push_back({box, target});
  }
  for (std::size_t child = 0; child < element.get_children_count(); ++child) {
    collectLinks(*element.get_child(static_cast<int>(child)), target, host, links);
  }
}

}  // namespace

WebPage renderPage(const PageSource& source, const Fonts& fonts) {
  // The document uses both the context and the host until it is destroyed, so they are declared
  // before it.
  litehtml::context context;
  context.load_master_stylesheet(defaultStyle);
  Host host(source, fonts);
  const std::string html = encodeUtf8(decodeUtf8(source.html));
  const auto document = litehtml::document::createFromUTF8(html.c_str(), &host, &context);

  WebPage page;
  // On the final round the list stays empty, and the page is drawn with what there is.
  if (!source.final) page.missing = host.missing();
  if (!page.missing.empty()) return page;

  page.title = host.title();
  page.width = std::max(source.viewWidth, 1);
  document->render(page.width);
  // Keeps width times height within `mostPixels`; the width is at least 1, so the division holds.
  const int mostRows = std::min(WebPage::mostPixels / page.width, longestPage);
  // A short page fills the view, and one that is too long is cut off at the bottom.
  page.height = std::min(std::max(document->height(), source.viewHeight), mostRows);
  // Doubling the sharpness takes four times the pixels: 500 by 1000 units need 2,000,000.
  if (page.width * page.height * sharpPixelsPerUnit * sharpPixelsPerUnit <= WebPage::mostPixels) {
    page.pixelsPerUnit = sharpPixelsPerUnit;
  }

  Canvas canvas(page.width, page.height, page.pixelsPerUnit);
  host.draw(*document, canvas);
  page.strips = canvas.strips(WebPage::stripHeight);
  if (const auto root = document->root()) collectLinks(*root, "", host, page.links);
  return page;
}

}  // namespace tolvane
