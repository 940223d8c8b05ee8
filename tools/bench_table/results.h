#pragma once
// One benchmark program's figures, read from Google Benchmark's JSON output
// (--benchmark_out=FILE --benchmark_out_format=json). With repetitions, each run's figures are
// the medians: the library's own median aggregate when it wrote one, else the median of the
// repetitions found.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/result.h"

namespace bench_table {

struct Run {
    std::string name;                       // the run's name, without an aggregate's suffix
    std::string timeUnit;                   // of real_time and cpu_time
    std::map<std::string, double> figures;  // real_time, cpu_time and the counters
    std::string error;                      // why the benchmark failed; "" when it ran
    int repetitions = 0;

    // The named figure, times in timeUnit; nothing when the run has no such figure.
    std::optional<double> Figure(const std::string& figure) const;
};

struct ProgramResults {
    std::string program;    // the executable's file name
    std::vector<Run> runs;  // in the order the program ran them

    const Run* Find(std::string_view name) const;
};

// `name` is how messages name the text.
engine::Result<ProgramResults, engine::LoadError> ParseResults(std::string_view text,
                                                               std::string name);
engine::Result<ProgramResults, engine::LoadError> LoadResults(const std::filesystem::path& file);

}  // namespace bench_table
