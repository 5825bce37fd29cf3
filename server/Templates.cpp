/*
 * Reads a folder of templates and tables into memory once, then fills a template by cutting its
 * text at each tag and recursing for included files and repeated blocks. A name that is not found
 * throws from `at`. Nothing changes after construction, so several threads may render at once.
 */
#include "server/Templates.h"

#include "runtime/core/FileContents.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

// The first empty line ends the table, and whatever follows it is ignored. A row with fewer cells
// than there are keys throws; surplus cells are dropped.
std::vector<Templates::Values> readTable(std::string_view text) {
  const std::vector<std::string> lines = split(text, '\n');
  const std::vector<std::string> keys = split(lines.front(), '\t');
  std::vector<Templates::Values> rows;
  for (std::size_t line = 1; line < lines.size() && !lines[line].empty(); ++line) {
    const std::vector<std::string> cells = split(lines[line], '\t');
    Templates::Values& row = rows.emplace_back();
    for (std::size_t column = 0; column < keys.size(); ++column) {
      row[keys[column]] = cells.at(column);
    }
  }
  return rows;
}

std::string escaped(std::string_view text) {
  constexpr std::string_view markup = "&<>\"'";
  std::string safe;
  for (const char letter : encodeUtf8(decodeUtf8(text))) {
    // The bytes of a longer UTF-8 character are never among the markup, so they pass through one
    // by one.
    safe += contains(markup, {&letter, 1}) ? numbered("&#", letter) + ";" : std::string(1, letter);
  }
  return safe;
}

/// Gives what comes before `mark`, and leaves in `text` what comes after.
std::string_view takeUntil(std::string_view& text, std::string_view mark) {
  const std::string_view before = text.substr(0, text.find(mark));
  // Without the mark, `before` is the whole text, and the minimum keeps the cut from passing its
  // end.
  text.remove_prefix(std::min(before.size() + mark.size(), text.size()));
  return before;
}

}  // namespace

Templates::Templates(const std::filesystem::path& folder) {
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    const std::string text = contentsOf(file).value_or("");
    if (file.extension() == ".tsv") {
      // Tables go by the bare name, "tips", but templates by the full one, "tips.html".
      tables_[file.stem()] = readTable(text);
    } else {
      templates_[file.filename()] = text;
    }
  }
}

std::string Templates::render(const std::string& file, const Values& values) const {
  return fill(templates_.at(file), values);
}

std::string Templates::fill(std::string_view text, const Values& values) const {
  std::string filled(takeUntil(text, "{{"));
  while (!text.empty()) {
    const std::string tag(takeUntil(text, "}}"));
    if (tag.starts_with('>')) {
      filled += render(tag.substr(1), values);
    } else if (tag.starts_with('#')) {
      const std::string_view repeated = takeUntil(text, "{{/" + tag.substr(1) + "}}");
      // A block sees only the row's values, not those of the template around it.
      for (const Values& row : table(tag.substr(1))) filled += fill(repeated, row);
    } else {
      filled += escaped(values.at(tag));
    }
    filled += takeUntil(text, "{{");
  }
  return filled;
}

}  // namespace tolvane
