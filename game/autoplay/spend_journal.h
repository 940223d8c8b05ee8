#pragma once
// A journal of what the bot is about to spend, one "KIND AMOUNT" line per purchase, written
// before the tap that buys. A run killed at any moment thus never spent more than its journal
// says, which is what a crash test needs to tell spending from lost progress.
#include <string>

#include "game/progression/resource_type.h"

namespace autoplay {

// Appends one line to `file` at once; false, with an error log naming the file, if it cannot.
bool JournalSpend(const std::string& file, ResourceType kind, float amount);

}  // namespace autoplay
