#pragma once

#include <string_view>

namespace tolvane {

class Main;

/// Offers `text`, followed by the address of the app's page, for posting: on the share sheet, or
/// in the browser where the device has none.
void shareOnTwitter(Main& main, std::string_view text);

}  // namespace tolvane
