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

// A value axis from 0 that reaches `highest` in at most `maxTicks` round steps (1, 2, 2.5 or 5
// times a power of ten, whole numbers from 1 up); 0 to 1 when there is nothing above 0.
struct ValueAxis {
    double top = 1;
    double step = 1;
};
ValueAxis NiceAxis(double highest, int maxTicks);
// A time axis step in seconds giving at most `maxTicks` ticks up to `seconds`.
double TimeStep(double seconds, int maxTicks);
// "45 s" below two minutes, "12:05" from there on.
std::string TimeText(double seconds, bool minutes);

}  // namespace autoplay
