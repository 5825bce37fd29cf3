/*
 * Builds the desktop's versions of a phone's services, lends them out as a Device that must not
 * outlive the Phone, and polls the speaker and the online part.
 */
#include "desktop/Phone.h"

#include "desktop/DiskFiles.h"
#include "runtime/storage/MemoryFiles.h"

namespace tolvane {
namespace {

std::unique_ptr<Files> filesIn(const std::filesystem::path& folder, const Clock& clock) {
  if (folder.empty()) return std::make_unique<MemoryFiles>(clock);
  return std::make_unique<DiskFiles>(folder);
}

}  // namespace

Phone::Phone(const Setup& setup, const Clock& clock, Speaker& speaker)
    : clock_(clock),
      speaker_(speaker),
      system_(setup.model),
      fonts_(setup.assetFolder),
      files_(filesIn(setup.dataFolder, clock)) {}

// A replacement given here is not added to polled_, so poll does not reach it and its owner has to
// drive it.
Device Phone::device(Online* online) {
  return {
      .clock = clock_,
      .system = system_,
      .typefaces = fonts_,
      .audio = speaker_,
      .online = online ? *online : online_,
      .files = *files_,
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
