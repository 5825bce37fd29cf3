/*
 * Downloads a text list, one entry per line, and keeps it in local storage, so the getter always
 * reads the stored copy. The constructor puts an empty list there if none is found, which lets
 * `get_ng_list` dereference it without a check.
 */
#include "services/AD_NG.h"

#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

constexpr const char* listKey = "ngArray";
constexpr std::string_view lineEnd = "\r\n";

}  // namespace

AD_NG::AD_NG(Main& main)
    : store_(main.stage().device().files, "ng_ad_string"),
      fetch_(main, main.apiAddress("/api_v1/ad_ng_list.php?xram="),
             [this](const std::string& answer) {
               _complete(answer);
               return true;
             }) {
  if (!valueAt(store_.data, listKey).as<Value::List>()) store({});
}

std::vector<std::string> AD_NG::get_ng_list() const {
  std::vector<std::string> entries;
  for (const Value& entry : *valueAt(store_.data, listKey).as<Value::List>()) {
    if (const auto* text = entry.as<std::string>()) entries.push_back(*text);
  }
  return entries;
}

void AD_NG::_complete(const std::string& answer) {
  const std::string text = MyUtil::trim(answer);
  Value::List entries;
  for (std::size_t start = 0; start < text.size();) {
    // A last line without a line end makes `find` return npos, which `min` cuts to the text's
    // size; `start` then passes the size and the loop ends.
    const std::size_t end = std::min(text.find(lineEnd, start), text.size());
    entries.emplace_back(text.substr(start, end - start));
    start = end + lineEnd.size();
  }
  // A blank answer leaves the stored list as it was.
  if (!entries.empty()) store(std::move(entries));
}

void AD_NG::store(Value::List entries) {
  store_.data[listKey] = std::move(entries);
  store_.flush();
}

}  // namespace tolvane
