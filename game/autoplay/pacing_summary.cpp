/*
 * Words the last sample's wait figures in two lines; a share of 0.125 prints as 12.5 %.
 */
#include "game/autoplay/pacing_summary.h"

#include <fmt/format.h>

namespace autoplay {

std::string PacingSummary(const ProgressSample& last) {
    return fmt::format("share of time tired: {:.1f} % ({} {})\nlongest wait: {:.1f} s\n",
                       last.tiredShare * 100.0, last.waits, last.waits == 1 ? "wait" : "waits",
                       last.longestWait);
}

}  // namespace autoplay
