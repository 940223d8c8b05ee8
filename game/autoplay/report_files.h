#pragma once
// Writes the report of a run: DIR/timeline.csv and DIR/progress.svg.
#include <filesystem>
#include <string>
#include <vector>

#include "game/autoplay/progress_sample.h"

namespace autoplay {

inline constexpr const char* kTimelineFile = "timeline.csv";
inline constexpr const char* kProgressFile = "progress.svg";

// One line saying where the files went, or which could not be written and why.
std::string WriteReport(const std::filesystem::path& dir,
                        const std::vector<ProgressSample>& samples,
                        const std::vector<Milestone>& milestones, const ReportNames& names);

}  // namespace autoplay
