#pragma once
// How many fixed steps a headless run makes.
#include "app/cli_options.h"

namespace app {

// The frames --frames and --seconds allow at `step` seconds a frame, the smaller of the two;
// -1 when neither limits the run. A --seconds too large to count in frames does not limit.
long FrameBudget(const Options& options, float step);

}  // namespace app
