#include "app/cli_options.h"

#include <CLI/CLI.hpp>

namespace app {

ParseResult ParseOptions(int argc, const char* const* argv, Options& out) {
    CLI::App cli{"Cleave: knock the voxels out of the block in front of you."};
    cli.set_help_flag("-h,--help", "Print the flags and exit");
    cli.add_flag("--headless", out.headless, "Run without a window or sound");
    long frames = 0;
    double seconds = 0;
    auto* framesOpt =
        cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
    auto* secondsOpt = cli.add_option("--seconds", seconds, "Stop after S seconds of game time")
                           ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", out.dataDir, "Keep the store and saves in DIR")->type_name("DIR");

    ParseResult r;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        r.output = cli.help();
        return r;
    } catch (const CLI::ParseError& e) {
        r.exitCode = 2;
        r.output = std::string("cleave: ") + e.what() + " (see --help)";
        return r;
    }
    if (framesOpt->count()) out.frames = frames;
    if (secondsOpt->count()) out.seconds = seconds;
    r.run = true;
    return r;
}

}  // namespace app
