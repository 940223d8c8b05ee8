#pragma once
// Whether the game scene gets the bot, and where its report goes. The program sets this from
// its command line before the scene is built; the scene reads it when it builds.
#include <string>

namespace autoplay {

struct AutoplaySettings {
    bool enabled = false;
    std::string reportDir;  // empty: no report files
    std::string spendLog;   // empty: no journal of purchases
};

AutoplaySettings& Settings();

}  // namespace autoplay
