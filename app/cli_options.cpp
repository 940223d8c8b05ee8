/*
 * Turns the command line into Options, or into a ParseResult holding the text to print and the
 * status to exit with. CLI11 writes flags and plain text options straight into the caller's
 * Options, while the numbers and the window size land in local strings that the helpers read
 * strictly afterwards. Checks for options that exclude or need one another follow, and the first
 * problem found ends the parse with status 2. Because values are written along the way, Options
 * may be partly filled when run is false.
 */
#include "app/cli_options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#include "app/version.h"

namespace app {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;
constexpr int kMaxDemoBlock = 64;
// The largest 32-bit unsigned value, since Options keeps the seed in a std::uint32_t.
constexpr long long kMaxSeed = 4294967295LL;

// The whole text as a whole number in [min, max]; otherwise the one line saying what is wanted.
std::string ParseWhole(const char* flag, const std::string& text, long long min, long long max,
                       long long& out) {
    // from_chars takes no leading space or plus sign and stops at the first character it cannot
    // use, so the end must be checked too: '60x' reads as 60 but is refused. Empty text and
    // numbers too large for long long come back as errors. On failure out keeps its old value.
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= min && value <= max) {
        out = value;
        return {};
    }
    // --frames passes the largest long as its limit; where long is as wide as long long, that
    // bound would tell a user nothing, so only the minimum is named.
    if (max == std::numeric_limits<long long>::max())
        return fmt::format("{} must be a whole number of at least {}, not '{}'", flag, min, text);
    return fmt::format("{} must be a whole number from {} to {}, not '{}'", flag, min, max, text);
}

// The whole text as a finite number greater than 0.
std::string ParsePositive(const char* flag, const std::string& text, double& out) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads 'inf' and 'nan' as doubles, so reading without an error does not yet
    // mean the value is finite.
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
        value > 0) {
        out = value;
        return {};
    }
    return fmt::format("{} must be a number greater than 0, not '{}'", flag, text);
}

// "WxH" with both sides in range; the error says what is wrong.
std::string ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    const char* end = text.data() + text.size();
    int w = 0, h = 0;
    if (x == std::string::npos)
        return "--size wants WIDTHxHEIGHT, e.g. 540x960, not '" + text + "'";
    // For 540x960 the x is at index 3, so the width is read from the first three characters and
    // the height from what follows the x. Both reads must use up their part: 540x960x2 fails
    // because the height stops at the second x, and x960 fails on its empty width.
    auto [wEnd, wErr] = std::from_chars(text.data(), text.data() + x, w);
    auto [hEnd, hErr] = std::from_chars(text.data() + x + 1, end, h);
    if (wErr != std::errc() || hErr != std::errc() || wEnd != text.data() + x || hEnd != end)
        return "--size wants WIDTHxHEIGHT, e.g. 540x960, not '" + text + "'";
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide)
        return "--size " + text + ": each side must be " + std::to_string(kMinSide) + " to " +
               std::to_string(kMaxSide);
    // Written only once both sides have passed, so a refused size leaves the old width and height
    // in place.
    width = w;
    height = h;
    return {};
}

}  // namespace

ParseResult ParseOptions(int argc, const char* const* argv, Options& out) {
    CLI::App cli{"Cleave: knock the voxels out of the block in front of you."};
    cli.set_help_flag("-h,--help", "Print the flags and exit");
    cli.add_flag("--headless", out.headless, "Run without a window or sound");
    cli.set_version_flag("--version", std::string("cleave ") + BuildVersion(),
                         "Print the version and exit");
    // Numbers are taken as text and read strictly below, for messages that say what is wanted.
    std::string frames, seconds, demoBlock, seed;
    auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")->type_name("N");
    auto* secondsOpt =
        cli.add_option("--seconds", seconds, "Stop after S seconds of game time")->type_name("S");
    auto* dataDirOpt = cli.add_option("--data-dir", out.dataDir, "Keep the store and saves in DIR")
                           ->type_name("DIR");
    cli.add_flag("--reset-data", out.resetData, "Erase all progress and settings, then play");
    std::string size;
    auto* sizeOpt =
        cli.add_option("--size", size, "Window size in points (default 540x960)")->type_name("WxH");
    cli.add_flag("--fullscreen", out.fullscreen, "Fill the screen");
    cli.add_option("--screenshot", out.screenshot, "Write the last frame to FILE as a PNG")
        ->type_name("FILE");
    cli.add_option("--script", out.script,
                   "Play timed input from FILE (lines: SECONDS ACTION ARGS; see README)")
        ->type_name("FILE");
    cli.add_flag("--bench-render", out.benchRender,
                 "Draw as fast as possible and report frames per second and draw calls");
    cli.add_flag("--stats", out.stats,
                 "At the end, print the median and 99th percentile of the CPU time per frame");
    cli.add_flag(
        "--tap-remover", out.tapRemover,
        "Taps knock voxels out where they land, without the character (a developer's aid)");
    cli.add_flag("--demo-throw", out.demoThrow, "Show the character before a plain block to tap");
    auto* demoBlockOpt =
        cli.add_option("--demo-block", demoBlock,
                       "Show the demonstration scene with a block of N voxels per edge")
            ->type_name("N");

    cli.add_flag("--autoplay", out.autoplay,
                 "Let a bot play: it taps the block, buys upgrades, opens chests, sorts weapons, "
                 "takes new blocks and tries challenges");
    auto* seedOpt = cli.add_option("--seed", seed,
                                   "Start the random numbers from N, so a run can be repeated "
                                   "exactly (default: different every run)")
                        ->type_name("N");
    auto* reportOpt =
        cli.add_option("--report", out.report,
                       "With --autoplay: write DIR/timeline.csv and DIR/progress.svg at the end")
            ->type_name("DIR");
    auto* spendOpt =
        cli.add_option("--spend-log", out.spendLog,
                       "With --autoplay: append each purchase to FILE before making it")
            ->type_name("FILE");

    ParseResult r;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help and version arrive as exceptions derived from ParseError, so their handlers must
        // stand before the general one. The exit code stays 0, which makes main print the text to
        // stdout.
        r.output = cli.help();
        return r;
    } catch (const CLI::CallForVersion& e) {
        r.output = e.what();
        return r;
    } catch (const CLI::ParseError& e) {
        r.exitCode = 2;
        r.output = std::string("cleave: ") + e.what() + " (see --help)";
        return r;
    }
    long long framesValue = 0, demoBlockValue = 0, seedValue = 0;
    double secondsValue = 0;
    std::string numberProblem;
    // count() tells an option that was given from one left out, whose empty text would fail the
    // read. The later checks run only while no problem has been found, so the first one is
    // reported.
    if (framesOpt->count())
        numberProblem =
            ParseWhole("--frames", frames, 1, std::numeric_limits<long>::max(), framesValue);
    if (numberProblem.empty() && secondsOpt->count())
        numberProblem = ParsePositive("--seconds", seconds, secondsValue);
    if (numberProblem.empty() && demoBlockOpt->count())
        numberProblem = ParseWhole("--demo-block", demoBlock, 1, kMaxDemoBlock, demoBlockValue);
    if (numberProblem.empty() && seedOpt->count())
        numberProblem = ParseWhole("--seed", seed, 0, kMaxSeed, seedValue);
    if (!numberProblem.empty()) {
        r.exitCode = 2;
        r.output = "cleave: " + numberProblem;
        return r;
    }
    if (demoBlockOpt->count()) out.demoBlock = static_cast<int>(demoBlockValue);
    if (sizeOpt->count()) {
        if (std::string problem = ParseSize(size, out.width, out.height); !problem.empty()) {
            r.exitCode = 2;
            r.output = "cleave: " + problem;
            return r;
        }
    }
    if (out.headless && (out.benchRender || !out.screenshot.empty() || !out.script.empty())) {
        r.exitCode = 2;
        r.output =
            "cleave: --bench-render, --screenshot and --script need the window; drop "
            "--headless";
        return r;
    }
    if (spendOpt->count() && !out.autoplay) {
        r.exitCode = 2;
        r.output = "cleave: --spend-log journals an autoplay run; add --autoplay";
        return r;
    }
    if (reportOpt->count() && !out.autoplay) {
        r.exitCode = 2;
        r.output = "cleave: --report describes an autoplay run; add --autoplay";
        return r;
    }
    // demoBlock is 0 unless --demo-block was given, and a given one is at least 1, so above 0
    // means the option was used.
    if (out.autoplay && (out.demoThrow || out.demoBlock > 0)) {
        r.exitCode = 2;
        r.output = "cleave: --autoplay plays the game itself; drop --demo-throw and --demo-block";
        return r;
    }
    // Kept apart from the text so that Run also checks, and refuses, an empty --data-dir.
    out.dataDirGiven = dataDirOpt->count() > 0;
    // The range checks above make the integer casts lossless. Options left out stay unset, which
    // FrameBudget takes as no limit and StartRandomNumbers as a fresh seed.
    if (seedOpt->count()) out.seed = static_cast<std::uint32_t>(seedValue);
    if (framesOpt->count()) out.frames = static_cast<long>(framesValue);
    if (secondsOpt->count()) out.seconds = secondsValue;
    // The only place where run becomes true; the earlier returns leave it false.
    r.run = true;
    return r;
}

}  // namespace app
