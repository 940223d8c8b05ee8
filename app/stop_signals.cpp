/*
 * Notes SIGINT or SIGTERM in one flag inside the handler and lets the frame loop turn that flag
 * into an ordinary quit request.
 */
#include "app/stop_signals.h"

#include <csignal>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace app {
namespace {

// A handler may do little more than store to this type, so logging waits for StopOnSignal.
volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnStopSignal(int signal) {
    g_signal = signal;
}

}  // namespace

void InstallStopSignals() {
    g_signal = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignalReceived() {
    return g_signal;
}

void StopOnSignal(engine::Engine& engine) {
    const int signal = StopSignalReceived();
    if (signal == 0 || engine.quitRequested()) return;
    engine::Log::Info("stopping on signal {} ({})", signal, strsignal(signal));
    engine.RequestQuit();
}

}  // namespace app
