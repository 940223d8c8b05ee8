/*
 * Turns the bytes into an argument list, runs the option parser on it and checks the outcome. A
 * parse that ends the program must give status 0 with some output, or status 2 with a refusal that
 * starts with the program's name. One that lets it run must leave the options within the ranges
 * checked at the end.
 */
#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "app/cli_options.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/refusal.h"

namespace fuzz {

std::string CommandLine(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args{"cleave"};
    // The <= keeps an empty last line: "a\n" gives "a" and "", and empty input gives one empty
    // argument.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    // The pointers are taken once args is full, since growing the vector could move its strings.
    for (const std::string& a : args) argv.push_back(a.c_str());
    app::Options o;
    app::ParseResult r;
    try {
        r = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), o);
    } catch (const std::exception& e) {
        return fmt::format("an exception escaped: {}", e.what());
    }
    if (!r.run) {
        if (r.exitCode == 0) return r.output.empty() ? "help or version printed nothing" : "";
        if (r.exitCode != 2) return fmt::format("refused with status {}", r.exitCode);
        return RefusalProblem(r.output, "cleave: ");
    }
    // What is let through is within the ranges the run relies on.
    if (o.frames && *o.frames < 1) return "a frame count below 1 was taken";
    if (o.seconds && !(std::isfinite(*o.seconds) && *o.seconds > 0))
        return "a time that is not a number greater than 0 was taken";
    if (o.width < 64 || o.height < 64 || o.width > 16384 || o.height > 16384)
        return "a window size out of range was taken";
    if (o.demoBlock < 0 || o.demoBlock > 64) return "a demonstration block out of range was taken";
    if (o.headless && (o.benchRender || !o.screenshot.empty() || !o.script.empty()))
        return "window options were taken with --headless";
    return "";
}

}  // namespace fuzz
