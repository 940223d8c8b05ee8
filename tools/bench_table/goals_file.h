#pragma once
// The goals file: for each benchmark figure the project aims at, which program and benchmark
// measure it, which figure of the run counts, and the goal. A second list names figures worth
// showing that have no goal of their own.
//
//   {"goals": [{"label": "one voxel out of a 64³ block", "program": "blocks_bench",
//               "benchmark": "BM_HitRemovingOneVoxel/64/iterations:200",
//               "figure": "real_time", "goal": "≤ 20 µs"},
//              {"label": "...", ..., "goal": "≥ 20×", "versus": "BM_...Oracle/64/iterations:30"}],
//    "figures": [{"label": "...", "program": "cleave", "benchmark": "demo_block/64",
//                 "figure": "fps", "unit": "frames/s"}]}
//
// `benchmark` is a regular expression that must match a run's whole name; a goal applies to
// every run it matches. `figure` is real_time, cpu_time (in the run's own time unit) or the name
// of a counter, whose `unit` must then be given. A ratio goal (unit ×) compares the figure of
// the `versus` run, of the same program, with this run's: "≥ 20×" means at most a twentieth.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/result.h"
#include "tools/bench_table/goal.h"

namespace bench_table {

struct GoalEntry {
    std::string label;
    std::string program;
    std::string benchmark;  // a regular expression over run names
    std::string figure;
    std::string unit;          // counters only; times take the run's unit
    std::optional<Goal> goal;  // none for figures shown without a goal
    std::string versus;        // ratio goals: the run compared with

    bool IsTime() const;
};

struct Goals {
    std::vector<GoalEntry> entries;  // the goals, then the figures without one
};

// `name` is how messages name the text, e.g. "bench/goals.json".
engine::Result<Goals, engine::LoadError> ParseGoals(std::string_view text, std::string name);
engine::Result<Goals, engine::LoadError> LoadGoals(const std::filesystem::path& file);

}  // namespace bench_table
