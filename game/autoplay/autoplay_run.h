#pragma once
// The end of an autoplay run: rewards still in the air land, the last sample is taken, the
// report is written when a folder was given, and the milestones come back as text.
#include <string>

namespace autoplay {

// Empty when the scene has no bot.
std::string FinishAutoplayRun();

}  // namespace autoplay
