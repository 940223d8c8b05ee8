#pragma once
#include "app/cli_options.h"

namespace app {

// Runs the game with the given options and returns the process exit status.
int Run(const Options& options);

}  // namespace app
