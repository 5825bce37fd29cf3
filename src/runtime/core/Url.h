#pragma once

#include <string>
#include <string_view>

namespace tolvane {

/// It begins with "http://" or "https://".
bool isWebAddress(std::string_view url);

/// Makes a text safe as a query value: all but ASCII letters, digits and "-._~" becomes "%XX".
std::string urlEscape(std::string_view text);
/// The way back, with "+" for a space. A stray "%" stays.
std::string urlUnescape(std::string_view text);

}  // namespace tolvane
