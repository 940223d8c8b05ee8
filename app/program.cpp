#include "app/program.h"

#include <cmath>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace app {

namespace {

constexpr float kHeadlessStep = 1.f / 60.f;

long FrameBudget(const Options& o) {
    long frames = -1;
    if (o.frames) frames = *o.frames;
    if (o.seconds) {
        long bySeconds = static_cast<long>(std::ceil(*o.seconds / kHeadlessStep));
        frames = frames < 0 ? bySeconds : std::min(frames, bySeconds);
    }
    return frames;
}

}  // namespace

int Run(const Options& options) {
    try {
        if (!options.headless)
            engine::Log::Info("no window backend in this build; running headless");
        engine::Engine eng;
        const long budget = FrameBudget(options);
        for (long i = 0; (budget < 0 || i < budget) && !eng.quitRequested(); ++i)
            eng.Frame(kHeadlessStep);
        return 0;
    } catch (const std::exception& e) {
        engine::Log::Error("cleave stopped: {}", e.what());
        return 1;
    }
}

}  // namespace app
