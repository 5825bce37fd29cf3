/*
 * Registers the device for push messages. The environment is read from the app's descriptor once,
 * at construction, and without one _regist does nothing. Otherwise _regist subscribes, and report
 * sends each token that arrives to the push server.
 */
#include "services/WnPushIOS.h"

#include "runtime/Stage.h"
#include "runtime/core/Strings.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Online.h"
#include "runtime/device/System.h"
#include "services/Addresses.h"
#include "shell/Main.h"

namespace tolvane {

std::string_view pushEnvironment(std::string descriptor) {
  // Blanks go first, so that line breaks or spaces around an entry or inside its comment marks
  // cannot prevent a match.
  for (const char* blank : {"\n", "\r", "\t", " ", "　"}) {
    descriptor = replaceAll(descriptor, blank, "");
  }
  for (const std::string_view environment : {"production", "development"}) {
    const std::string entry = "<string>" + std::string(environment) + "</string>";
    // An entry that is commented out does not count: with production in comment marks and
    // development live, the result is "development". If both are live, production wins.
    if (contains(replaceAll(descriptor, "<!--" + entry + "-->", ""), entry)) return environment;
  }
  return "";
}

WnPushIOS::WnPushIOS(Main& main)
    : main_(main), apn_div(pushEnvironment(main.stage().device().system.info().descriptor)) {}

void WnPushIOS::_regist() {
  const Device& device = main_.stage().device();
  const auto now = device.clock.wallSeconds();
  if (apn_div.empty() || now - regDate < 1min) return;
  regDate = now;
  RemoteNotifications& notifications = device.online.notifications();
  if (notifications.isSupported()) {
    tokens_ =
        notifications.subscribe(main_.stage(), [this](const std::string& token) { report(token); });
  }
}

void WnPushIOS::report(const std::string& token) {
  const std::string url = "http://" + main_.push_domain + "/APN/regist.php?" +
                          query({{"registration_id", token},
                                 {"app_id", Main::push_app_id},
                                 {"client_id", Main::push_client_id},
                                 {"apn_div", apn_div}});
  // The answer is ignored, but the handle is kept, since letting it go would drop the request.
  reports_.push_back(main_.stage().device().online.http().get(url, [](const Http::Outcome&) {}));
}

}  // namespace tolvane
