#pragma once
// The timeline of a run as CSV: a header, then one row per sample.
#include <string>
#include <vector>

#include "game/autoplay/progress_sample.h"

namespace autoplay {

std::string TimelineCsv(const std::vector<ProgressSample>& samples, const ReportNames& names);

// A number as the report writes it: at most three decimals, no trailing zeros.
std::string ReportNumber(double value);

}  // namespace autoplay
