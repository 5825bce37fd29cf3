/*
 * Sends an install report and, on success, marks it in the save data and flushes at once. A failed
 * request leaves the save data untouched.
 */
#include "services/MyDB.h"

#include "runtime/Stage.h"
#include "runtime/device/Online.h"
#include "services/Addresses.h"
#include "shell/Main.h"

namespace tolvane {

void MyDB::_install(Main& main) {
  const std::string url = main.apiAddress("/install/") + std::string(Main::appName) +
                          "_install.php?" +
                          query({{"ram", drawRam(main)}, {"os", main.isIOS() ? 1 : 2}});
  reports_.push_back(
      main.stage().device().online.http().get(url, [&main](const Http::Outcome& answer) {
        if (!answer) return;
        main.so.data.install = 1;
        main.so.flush();
      }));
}

}  // namespace tolvane
