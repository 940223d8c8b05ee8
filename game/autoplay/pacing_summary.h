#pragma once
// How the run was paced, in words: how much of it the player spent tired and the longest wait.
#include <string>

#include "game/autoplay/progress_sample.h"

namespace autoplay {

// "share of time tired: 12.5 % (14 waits)" and "longest wait: 4.8 s".
std::string PacingSummary(const ProgressSample& last);

}  // namespace autoplay
