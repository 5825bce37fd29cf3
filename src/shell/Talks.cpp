/*
 * Reads a stage's talk file line by line into three sections, and throws `AssetError` where a line
 * or a section is not as expected.
 */
#include "shell/Talks.h"

#include "runtime/assets/AssetError.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"

namespace tolvane {

Talks Talks::ofStage(const Library& library, int stageIndex) {
  // Files count from 1 with two digits: index 0 reads talks/01 and index 9 reads talks/10.
  const int number = stageIndex + 1;
  const std::string name = numbered(number < 10 ? "talks/0" : "talks/", number);
  return parse(library.lines(name), "text/" + name + ".txt");
}

Talks Talks::parse(const std::vector<std::string>& lines, const std::string& fileName) {
  Talks talks;
  const std::map<std::string, Talk*> sections{{"[start]", &talks.start},
                                              {"[bossBefore]", &talks.bossBefore},
                                              {"[bossAfter]", &talks.bossAfter}};
  Talk* talk = nullptr;
  int lineNumber = 0;
  for (const std::string& line : lines) {
    // Counted before blank lines are skipped, so that an error gives the line's place in the file.
    ++lineNumber;
    if (line.empty()) continue;
    if (sections.contains(line)) {
      // A repeated heading adds to its section.
      talk = sections.at(line);
    } else if (talk && line.size() > 2 && line[0] >= '0' && line[0] <= '9' && line[1] == ' ') {
      // "3 Hello" gives speaker 3 and "Hello", while "3 " has no text and is refused.
      talk->push_back({line[0] - '0', line.substr(2)});
    } else {
      throw AssetError(numbered(fileName + ":", lineNumber),
                       "expected a section, or within one a speaker, a space and a text");
    }
  }
  for (const auto& [heading, section] : sections) {
    if (section->empty()) throw AssetError(fileName, "nothing is said under " + heading);
  }
  return talks;
}

}  // namespace tolvane
