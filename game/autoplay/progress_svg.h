#pragma once
// The run at a glance, as an SVG picture written by hand: stacked panels over one time axis
// (coins; experience, power and gems; levels; chest and stamina), with a labelled vertical line
// at every milestone.
#include <string>
#include <vector>

#include "game/autoplay/progress_sample.h"

namespace autoplay {

std::string ProgressSvg(const std::vector<ProgressSample>& samples,
                        const std::vector<Milestone>& milestones, const ReportNames& names);

// The smallest round number (1, 2, 2.5 or 5 times a power of ten) at or above `value`; 1 for
// values of 0 or less.
double RoundCeiling(double value);
// A time axis step in seconds giving at most `maxTicks` ticks up to `seconds`.
double TimeStep(double seconds, int maxTicks);
// "45 s" below two minutes, "12:05" from there on.
std::string TimeText(double seconds, bool minutes);

}  // namespace autoplay
