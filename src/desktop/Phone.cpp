#include "desktop/Phone.h"

namespace tolvane {

Phone::Phone(const Setup& setup, const Clock& clock, Speaker& speaker)
    : clock_(clock), speaker_(speaker), system_(setup.model), fonts_(setup.assetFolder) {}

Device Phone::device() {
  return {
      .clock = clock_,
      .system = system_,
      .typefaces = fonts_,
      .audio = speaker_,
      .online = online_,
  };
}

void Phone::poll() {
  for (Polled* part : polled_) part->poll();
}

std::optional<Duration> Phone::nextPoll() const {
  std::optional<Duration> next;
  for (const Polled* part : polled_) next = earliest(next, part->nextPoll());
  return next;
}

}  // namespace tolvane
