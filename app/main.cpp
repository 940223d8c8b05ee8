/*
 * Parses the command line, then runs the game, or prints the help, version or error text and
 * exits.
 */
#include <cstdio>

#include "app/cli_options.h"
#include "app/program.h"

int main(int argc, char** argv) {
    app::Options options;
    app::ParseResult parsed = app::ParseOptions(argc, argv, options);
    if (!parsed.run) {
        // Text that was asked for goes to stdout, errors to stderr.
        std::FILE* out = parsed.exitCode == 0 ? stdout : stderr;
        std::fprintf(out, "%s\n", parsed.output.c_str());
        return parsed.exitCode;
    }
    return app::Run(options);
}
