/*
 * Requests a link address from the API server and stores the answer unchanged; a failed request
 * leaves the previous address in place.
 */
#include "services/MyMovie.h"

#include "runtime/Stage.h"
#include "runtime/device/Online.h"
#include "services/Addresses.h"
#include "shell/Main.h"

namespace tolvane {

void MyMovie::_get_movie_url(Main& main) {
  const std::string url = main.apiAddress("/api_v1/get_movie_urlstall.php?") +
                          query({{"ram", drawRam(main)}, {"app_id", Main::appID}});
  myLoader = main.stage().device().online.http().get(url, [this](const Http::Outcome& answer) {
    if (answer) movie_url = *answer;
  });
}

}  // namespace tolvane
