/*
 * Joins goals with measured runs and gives each pairing a verdict. BuildTable compiles the goal
 * patterns once, then adds rows in three steps: programs with results, programs reported as
 * unmeasured, and goal entries whose program appeared in neither. AddProgram pairs runs with
 * patterns and marks the matched ones, so that it can report the rest as missing. Evaluate judges
 * one pairing and hands ratio goals to Ratio. Each row begins in StartRow and ends in Finish.
 */
#include "tools/bench_table/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <regex>

#include "tools/bench_table/figure_format.h"
#include "tools/bench_table/units.h"

namespace bench_table {
namespace {

// Must stay equal to the text that Row::HasGoal compares with, or Summary would count rows without
// a goal as checks.
constexpr const char* kNoGoal = "—";

// A goal entry with its compiled pattern. `entry` points into the caller's Goals, which must
// outlive it. `matched` is set by AddProgram once a run has matched.
struct Pattern {
    const GoalEntry* entry;
    std::regex regex;
    bool matched = false;
};

Row StartRow(const std::string& program, const std::string& benchmark, const GoalEntry* entry) {
    Row row;
    row.program = program;
    row.benchmark = benchmark;
    if (entry) {
        row.label = entry->label;
        if (entry->goal) row.goal = entry->goal->Text();
    }
    if (row.goal.empty()) row.goal = kNoGoal;
    return row;
}

Row Finish(Row row, Verdict verdict, std::string figure) {
    row.verdict = verdict;
    row.figure = std::move(figure);
    return row;
}

// Times are in the unit the run was reported in, which may differ between runs; any other figure
// has the unit its goal entry states.
std::string UnitOf(const GoalEntry& entry, const Run& run) {
    return entry.IsTime() ? run.timeUnit : entry.unit;
}

// The compared run's figure over this run's: "≥ 20×" asks the other to be 20 times ours.
Row Ratio(Row row, const GoalEntry& entry, const Run& run, double value,
          const ProgramResults& results) {
    const Run* other = results.Find(entry.versus);
    if (!other)
        return Finish(row, Verdict::Missing,
                      fmt::format("no run {} to compare with", entry.versus));
    if (!other->error.empty())
        return Finish(row, Verdict::Failed,
                      fmt::format("{} failed: {}", entry.versus, other->error));
    // Both figures must be in one unit before they are divided. With 2 ms here and 50000 µs there,
    // the other becomes 50 ms and the ratio is 25, which meets "≥ 20×".
    const std::optional<double> theirs = other->Figure(entry.figure);
    const std::optional<double> same =
        theirs ? Convert(*theirs, UnitOf(entry, *other), UnitOf(entry, run)) : std::nullopt;
    if (!same)
        return Finish(row, Verdict::Missing,
                      fmt::format("no {} in {} to compare with", entry.figure, entry.versus));
    const double ratio = *same / value;
    const std::string unit = UnitOf(entry, run);
    return Finish(row, entry.goal->MetBy(ratio) ? Verdict::Met : Verdict::NotMet,
                  fmt::format("{} ({} vs {})", FormatFigure(ratio, kTimes),
                              FormatFigure(value, unit), FormatFigure(*same, unit)));
}

Row Evaluate(const GoalEntry& entry, const Run& run, const ProgramResults& results) {
    Row row = StartRow(results.program, run.name, &entry);
    // The error comes first, so a run that broke reads as failed and not as missing a figure.
    if (!run.error.empty()) return Finish(row, Verdict::Failed, "failed: " + run.error);
    const std::optional<double> value = run.Figure(entry.figure);
    if (!value)
        return Finish(row, Verdict::Missing, fmt::format("no {} in this run", entry.figure));
    const std::string unit = UnitOf(entry, run);
    if (!entry.goal) return Finish(row, Verdict::NoGoal, FormatFigure(*value, unit));
    if (entry.goal->IsRatio()) return Ratio(row, entry, run, *value, results);
    // A goal without a unit of its own is taken to be in the figure's unit.
    const std::string goalUnit = entry.goal->unit.empty() ? unit : entry.goal->unit;
    // Only the comparison uses the goal's unit: 1500 µs is judged as 1.5 against a goal in ms, but
    // the row still shows it in µs.
    const std::optional<double> inGoalUnit = Convert(*value, unit, goalUnit);
    // Units that do not convert give Failed rather than NotMet, which also makes the program exit
    // with 1.
    if (!inGoalUnit)
        return Finish(
            row, Verdict::Failed,
            fmt::format("{} {} cannot be compared with {}", FormatNumber(*value), unit, goalUnit));
    return Finish(row, entry.goal->MetBy(*inGoalUnit) ? Verdict::Met : Verdict::NotMet,
                  FormatFigure(*value, unit));
}

// A run that no goal or figure entry names shows its time.
Row Plain(const Run& run, const std::string& program) {
    Row row = StartRow(program, run.name, nullptr);
    if (!run.error.empty()) return Finish(row, Verdict::Failed, "failed: " + run.error);
    const std::optional<double> time = run.Figure("real_time");
    if (!time) return Finish(row, Verdict::Missing, "no real_time in this run");
    return Finish(row, Verdict::NoGoal, FormatFigure(*time, run.timeUnit));
}

void AddProgram(const ProgramResults& results, std::vector<Pattern>& patterns,
                std::vector<Row>& rows) {
    for (const Run& run : results.runs) {
        bool named = false;
        for (Pattern& p : patterns) {
            // regex_match needs the whole name to match: the pattern "BM_A" does not take the run
            // "BM_A/8". There is no break after a match, so a run named by two entries gets two
            // rows.
            if (p.entry->program != results.program || !std::regex_match(run.name, p.regex))
                continue;
            p.matched = named = true;
            rows.push_back(Evaluate(*p.entry, run, results));
        }
        if (!named) rows.push_back(Plain(run, results.program));
    }
    // Runs after the loop over all runs, since only then is it known which patterns found nothing.
    for (const Pattern& p : patterns)
        if (p.entry->program == results.program && !p.matched)
            rows.push_back(Finish(StartRow(results.program, p.entry->benchmark, p.entry),
                                  Verdict::Missing, "no run of this name"));
}

}  // namespace

std::vector<Row> BuildTable(const Goals& goals, const std::vector<ProgramResults>& results,
                            const std::vector<Unmeasured>& unmeasured) {
    std::vector<Pattern> patterns;
    for (const GoalEntry& entry : goals.entries)
        patterns.push_back({&entry, std::regex(entry.benchmark)});

    std::vector<Row> rows;
    std::vector<std::string> seen;
    for (const ProgramResults& program : results) {
        AddProgram(program, patterns, rows);
        seen.push_back(program.program);
    }
    for (const Unmeasured& u : unmeasured) {
        const Verdict verdict = u.failed ? Verdict::Failed : Verdict::NotMeasured;
        const std::string figure =
            u.failed ? "failed: " + u.reason : "not measured (" + u.reason + ")";
        bool named = false;
        // Every goal entry of the program gets a row with the same verdict and reason, so none of
        // its goals drops out of the table.
        for (const Pattern& p : patterns) {
            if (p.entry->program != u.program) continue;
            named = true;
            rows.push_back(
                Finish(StartRow(u.program, p.entry->benchmark, p.entry), verdict, figure));
        }
        // A program no entry names still has its line, so a failure is never left out.
        if (!named) rows.push_back(Finish(StartRow(u.program, kNoGoal, nullptr), verdict, figure));
        // Keeps the loop below from reporting the same entries again as missing.
        seen.push_back(u.program);
    }
    for (const Pattern& p : patterns)
        if (std::find(seen.begin(), seen.end(), p.entry->program) == seen.end())
            rows.push_back(Finish(StartRow(p.entry->program, p.entry->benchmark, p.entry),
                                  Verdict::Missing,
                                  fmt::format("no results from {}", p.entry->program)));
    return rows;
}

}  // namespace bench_table
