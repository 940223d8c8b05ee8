#pragma once
// Ends an autoplay run in either loop: the report is written and the milestones printed.
#include "app/cli_options.h"

namespace app {

void EndAutoplay(const Options& options);

}  // namespace app
