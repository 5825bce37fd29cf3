#pragma once

#include "desktop/Polled.h"
#include "runtime/device/Audio.h"

namespace tolvane {

/// Audio whose end notices arrive when it is polled.
class Speaker : public Audio, public Polled {};

}  // namespace tolvane
