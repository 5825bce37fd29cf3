#include "services/Sharing.h"

#include <exception>

#include "runtime/Stage.h"
#include "runtime/device/Online.h"
#include "services/MyMovie.h"
#include "shell/Main.h"

namespace tolvane {

void shareOnTwitter(Main& main, std::string_view text) {
  const std::string message =
      std::string(text) + "\nアプリ：" + main.apiAddress("/qz-tolvane") + "\n\n";
  ShareSheet& sheet = main.stage().device().online.shareSheet();
  if (!sheet.isSupported()) return main._tw(message);
  try {
    sheet.postToTwitter(message, main.myMovie->movie_url);
  } catch (const std::exception&) {
    // A share that does not open is not worth interrupting the game for.
  }
}

}  // namespace tolvane
