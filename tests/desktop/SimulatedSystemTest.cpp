/*
 * Passes addresses to openInBrowser() and records which ones are announced: http and https get
 * through in either case, while other schemes, an empty text, a leading space or a line break
 * inside stop the rest.
 */
#include <gmock/gmock.h>

#include "desktop/SimulatedSystem.h"

namespace tolvane {
namespace {

TEST(SimulatedSystem, HandsOnlyWebAddressesToTheBrowser) {
  SimulatedSystem system({});
  std::vector<std::string> opened;
  const Subscription listener =
      system.browserOpened.listen([&](const std::string& url) { opened.push_back(url); });
  for (const char* url :
       {"http://a.test/?q=パン", "file:///etc/passwd", "--help", "", "httpx://a.test",
        " http://a.test", "http://a.test/\nb", "HTTPS://b.test"}) {
    system.openInBrowser(url);
  }
  EXPECT_THAT(opened, testing::ElementsAre("http://a.test/?q=パン", "HTTPS://b.test"));
}

}  // namespace
}  // namespace tolvane
