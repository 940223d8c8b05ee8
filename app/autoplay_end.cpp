/*
 * Finishes an autoplay run and prints the summary it returns; without --autoplay it does nothing.
 */
#include "app/autoplay_end.h"

#include <cstdio>

#include "game/autoplay/autoplay_run.h"

namespace app {

void EndAutoplay(const Options& options) {
    if (!options.autoplay) return;
    const std::string summary = autoplay::FinishAutoplayRun();
    std::fputs(summary.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace app
