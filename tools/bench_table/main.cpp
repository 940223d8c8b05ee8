// Prints one table of every benchmark figure beside its goal, from Google Benchmark's JSON
// output and the goals file.
//
//   bench_table --goals bench/goals.json [--markdown FILE] [--not-measured PROGRAM=REASON]...
//               [--failed PROGRAM=REASON]... RESULTS.json...
//
// Exit status: 0 when the table is printed (unmet goals included); 1 when a benchmark failed,
// in its results or as --failed; 2 when the goals file, a results file or the command line is
// broken.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/bench_table/goals_file.h"
#include "tools/bench_table/markdown.h"
#include "tools/bench_table/results.h"
#include "tools/bench_table/table.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "bench_table: %s\n", message.c_str());
    return 2;
}

// Reads "PROGRAM=REASON" items of `option` into `into`; returns the broken one, or "".
std::string ReadReasons(const std::vector<std::string>& items, bool failed, const char* option,
                        std::vector<bench_table::Unmeasured>& into) {
    for (const std::string& item : items) {
        const size_t eq = item.find('=');
        if (eq == 0 || eq == std::string::npos || eq + 1 == item.size())
            return std::string(option) + " \"" + item + "\": expected PROGRAM=REASON";
        into.push_back({item.substr(0, eq), item.substr(eq + 1), failed});
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Prints every benchmark figure beside its goal.", "bench_table");
    std::string goalsFile, markdownFile;
    std::vector<std::string> notMeasured, failed, resultFiles;
    cli.add_option("--goals", goalsFile, "the goals file (JSON)")->required();
    cli.add_option("--markdown", markdownFile, "also write the table to this file");
    cli.add_option("--not-measured", notMeasured,
                   "PROGRAM=REASON: a program that could not run here, and why")
        ->allow_extra_args(false);
    cli.add_option("--failed", failed, "PROGRAM=REASON: a program that ran and failed")
        ->allow_extra_args(false);
    cli.add_option("results", resultFiles, "Google Benchmark JSON output, one file per program");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", cli.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        return Fail(std::string(e.what()) + " (see --help)");
    }

    auto goals = bench_table::LoadGoals(goalsFile);
    if (!goals) return Fail(goals.Error().message);
    std::vector<bench_table::ProgramResults> results;
    for (const std::string& file : resultFiles) {
        auto loaded = bench_table::LoadResults(file);
        if (!loaded) return Fail(loaded.Error().message);
        results.push_back(std::move(*loaded));
    }
    std::vector<bench_table::Unmeasured> unmeasured;
    for (const std::string& broken : {ReadReasons(notMeasured, false, "--not-measured", unmeasured),
                                      ReadReasons(failed, true, "--failed", unmeasured)})
        if (!broken.empty()) return Fail(broken);

    const std::vector<bench_table::Row> rows = bench_table::BuildTable(*goals, results, unmeasured);
    const std::string report =
        bench_table::MarkdownTable(rows) + "\n" + bench_table::Summary(rows) + "\n";
    std::printf("%s", report.c_str());
    if (!markdownFile.empty()) {
        std::ofstream out(markdownFile);
        out << report;
        if (!out.flush()) return Fail(markdownFile + ": cannot write");
    }
    for (const bench_table::Row& row : rows)
        if (row.verdict == bench_table::Verdict::Failed) return 1;
    return 0;
}
