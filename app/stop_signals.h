#pragma once
// SIGINT and SIGTERM ask the frame loop to end as if the window were closed, so the game
// scene unloads, credits what is in flight and saves before the program exits.
namespace engine {
class Engine;
}

namespace app {

// Installs the handlers and forgets an earlier signal; installed before SDL starts, SDL
// keeps them.
void InstallStopSignals();
// The signal that asked to stop, or 0.
int StopSignalReceived();
// Asks `engine` to quit, with one log line, once a stop signal has come.
void StopOnSignal(engine::Engine& engine);

}  // namespace app
