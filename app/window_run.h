#pragma once
#include "app/cli_options.h"

namespace engine {
class Engine;
}

namespace app {

// Loads the first scene: the demonstration block with --demo-block, else the game's loader.
void LoadFirstScene(engine::Engine& engine, const Options& options);

// Plays in a window until it is closed, the script quits or a --frames / --seconds budget is
// spent. Returns the exit status: 1 when no window, GL context or renderer can be had (the
// error line then begins "cleave: no window:").
int RunWindow(const Options& options);

}  // namespace app
