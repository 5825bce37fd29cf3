#pragma once

#include "services/RetryingFetch.h"

namespace tolvane {

class VideoRewardsPlusAdxOnly;

/// Fetches the ad networks' keys and shares, once a run, and hands them to the mediator.
class VideoRewardIDAdxOnly : public RetryingFetch {
 public:
  VideoRewardIDAdxOnly(VideoRewardsPlusAdxOnly& video_rewards, Main& main);
};

}  // namespace tolvane
