#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this much game time
    std::string dataDir;            // empty: the XDG data directory
    bool dataDirGiven = false;      // --data-dir was on the command line, even if empty
    bool resetData = false;         // empty the store before playing

    int width = 540;  // window size in points
    int height = 960;
    bool fullscreen = false;
    std::string screenshot;    // write the last frame here as PNG
    std::string script;        // timed synthetic input
    bool benchRender = false;  // measure frames per second without vsync and report
    bool stats = false;        // report the CPU time per frame at the end
    bool tapRemover = false;   // taps knock voxels out directly, without the character
    bool demoThrow = false;    // the character before a plain block
    int demoBlock = 0;         // > 0: the demonstration scene with a block of this edge

    bool autoplay = false;              // a bot plays
    std::optional<std::uint32_t> seed;  // fixes the random numbers; unset: fresh each run
    std::string report;                 // with autoplay: the folder for the run's report
    std::string spendLog;               // with autoplay: journal each purchase here first
};

struct ParseResult {
    bool run = false;  // false: exit now with `exitCode`
    int exitCode = 0;
    std::string output;  // help text or the one-line error
};

ParseResult ParseOptions(int argc, const char* const* argv, Options& out);

}  // namespace app
