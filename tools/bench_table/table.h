#pragma once
// The rows of the report: every run of every program, each beside the goals that name it (or
// "—"), then the goals that no run answered.
#include <string>
#include <vector>

#include "tools/bench_table/goals_file.h"
#include "tools/bench_table/results.h"

namespace bench_table {

enum class Verdict { NoGoal, Met, NotMet, Missing, NotMeasured, Failed };

struct Row {
    std::string program;
    std::string benchmark;  // the run's name, or the goal's pattern when no run matched it
    std::string label;
    std::string figure;
    std::string goal;  // "—" when there is none
    Verdict verdict = Verdict::NoGoal;

    bool HasGoal() const { return goal != "—"; }
};

// A program that gave no results, and why: it could not run here ("no display"), or it ran and
// failed.
struct Unmeasured {
    std::string program;
    std::string reason;
    bool failed = false;
};

std::vector<Row> BuildTable(const Goals& goals, const std::vector<ProgramResults>& results,
                            const std::vector<Unmeasured>& unmeasured);

}  // namespace bench_table
