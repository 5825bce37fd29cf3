#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

/// The templates and tables of server/pages/.
///
/// In a template `{{key}}` stands for a value, which is escaped; `{{>file}}` for another template;
/// and `{{#table}}…{{/table}}` is repeated for each row of that table. A table is a file of
/// tab-separated values whose first line holds the keys.
class Templates {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  explicit Templates(const std::filesystem::path& folder);

  std::string render(const std::string& file, const Values& values = {}) const;
  const std::vector<Values>& table(const std::string& file) const { return tables_.at(file); }

 private:
  std::string fill(std::string_view text, const Values& values) const;

  std::map<std::string, std::string> templates_;
  std::map<std::string, std::vector<Values>> tables_;
};

}  // namespace tolvane
