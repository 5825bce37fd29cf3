/*
 * Flattens plain or marked-up text into a list of characters that each carry their own look. For
 * markup, a stack of looks follows the open tags: text takes the look on top, an opening tag
 * pushes a changed copy and a closing tag pops it.
 */
#include "runtime/text/StyledText.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

// `&amp;` comes last, so that `&amp;lt;` ends as `&lt;` and is not decoded twice.
constexpr auto entities = std::to_array<std::pair<std::string_view, std::string_view>>(
    {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}});

void append(std::string_view text, StyledCharacter look, StyledText& styled) {
  for (const char32_t code : decodeUtf8(text)) {
    look.code = code == '\r' ? '\n' : code;
    styled.push_back(look);
  }
}

std::string withoutEntities(std::string_view text) {
  std::string plain(text);
  for (const auto& [entity, character] : entities) plain = replaceAll(plain, entity, character);
  return plain;
}

/// `tag` holds the tag's name, and then the names and values of its attributes in turn.
StyledCharacter inside(const std::vector<std::string>& tag, StyledCharacter look) {
  look.bold = look.bold || tag.front() == "b";
  for (std::size_t index = 1; index + 1 < tag.size(); index += 2) {
    const std::string& value = tag[index + 1];
    if (tag[index] == "color") look.color = Color::parse(value).value_or(look.color);
    // A value that is no number leaves the size as it was.
    if (tag[index] == "size") std::from_chars(value.data(), value.data() + value.size(), look.size);
  }
  return look;
}

std::vector<std::string> wordsOfTag(std::string tag) {
  for (char& character : tag) {
    // `font size="20"` falls into font, size and 20, and `/b` leaves just b.
    if (contains("=\"'/", {&character, 1})) character = ' ';
  }
  return words(tag);
}

}  // namespace

StyledText styledFromPlain(std::string_view text, const TextStyle& style) {
  StyledText styled;
  append(text, {0, style.size, style.color}, styled);
  return styled;
}

StyledText styledFromHtml(std::string_view html, const TextStyle& style) {
  StyledText styled;
  std::vector<StyledCharacter> looks{{0, style.size, style.color}};
  while (true) {
    const auto open = html.find('<');
    const auto close = html.find('>', open);
    // Without a `<`, the search for `>` starts at `npos` and fails too. An unclosed `<` stays in
    // the text.
    if (close == std::string_view::npos) break;
    append(withoutEntities(html.substr(0, open)), looks.back(), styled);

    const bool closing = html[open + 1] == '/';
    const auto tag = wordsOfTag(std::string(html.substr(open + 1, close - open - 1)));
    html.remove_prefix(close + 1);
    if (tag.empty()) continue;
    if (tag.front() == "br") {
      append("\n", looks.back(), styled);
    } else if (!closing) {
      // Unknown tags push a look as well, so that their closing tags pop the right one.
      looks.push_back(inside(tag, looks.back()));
    } else if (looks.size() > 1) {
      looks.pop_back();
    }
  }
  append(withoutEntities(html), looks.back(), styled);
  return styled;
}

}  // namespace tolvane
