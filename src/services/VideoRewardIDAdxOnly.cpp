/*
 * Supplies the address and the acceptance test for the fetch that the base class runs. An answer
 * that cannot be read is refused and so retried; a readable one goes to the mediator network by
 * network.
 */
#include "services/VideoRewardIDAdxOnly.h"

#include "runtime/device/System.h"
#include "services/Addresses.h"
#include "services/VideoRewardsPlusAdxOnly.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

bool _complete(const std::string& answer, VideoRewardsPlusAdxOnly& mediator, const Main& main) {
  const System& system = main.stage().device().system;
  const auto configuration = readAdConfiguration(answer, main.isIOS(), MyUtil::checkJP(system));
  if (!configuration) return false;
  // A desktop test run accepts the answer, which ends the retries, but creates no network.
  if (main.isIOS() || !isDesktopTestRun(system.info())) {
    for (const AdNetwork network : allAdNetworks) {
      mediator.createNetwork(network, (*configuration)[network]);
    }
  }
  return true;
}

}  // namespace

VideoRewardIDAdxOnly::VideoRewardIDAdxOnly(VideoRewardsPlusAdxOnly& video_rewards, Main& main)
    : RetryingFetch(
          main,
          main.apiAddress("/api_v1/get_reword_ver2.php?") +
              query({{"app_id", Main::appID}, {"xram", ""}}),
          [&](const std::string& answer) { return _complete(answer, video_rewards, main); }) {}

}  // namespace tolvane
