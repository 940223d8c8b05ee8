#pragma once
// The milestones of a run in words, for the console and the plot.
#include <string>
#include <vector>

#include "game/autoplay/progress_sample.h"

namespace autoplay {

// "first block destroyed", "challenge won on Dirt", ...
std::string MilestoneLabel(const Milestone& milestone);

// A line of totals, one line per milestone in time order ("first block destroyed at 12.3 s"),
// and a line for each of the first block, upgrade, chest and challenge win not reached.
std::string MilestoneSummary(const std::vector<Milestone>& milestones, const ProgressSample& last);

}  // namespace autoplay
