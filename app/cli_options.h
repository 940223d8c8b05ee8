#pragma once
// The program's command line.
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this much game time
    std::string dataDir;            // empty: the XDG data directory
    bool resetData = false;         // empty the store before playing
};

struct ParseResult {
    bool run = false;  // false: exit now with `exitCode`
    int exitCode = 0;
    std::string output;  // help text or the one-line error
};

ParseResult ParseOptions(int argc, const char* const* argv, Options& out);

}  // namespace app
