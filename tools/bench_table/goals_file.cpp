/*
 * Reads the goals JSON into a flat list of entries and checks each field while its place in the
 * file is still known, so an error can name it. LoadGoals reads the file and hands the text to
 * ParseGoals, which parses the JSON and runs ReadGoalsFile over it; that calls ReadEntry for the
 * items of both lists. The helpers report through r.Fail and return normally, so later steps ask
 * r.Ok() before relying on earlier values.
 */
#include "tools/bench_table/goals_file.h"

#include <fmt/format.h>

#include <regex>

#include "engine/io/json_asset.h"
#include "engine/io/json_file.h"
#include "engine/io/read_file.h"
#include "tools/bench_table/units.h"

namespace bench_table {
namespace {

const engine::ValueRange<std::string> kText{};

std::string RequiredText(engine::JsonReader& r, std::string_view key) {
    std::string text = r.Required<std::string>(key, kText);
    // A missing key also leaves the text empty, so the Ok() check keeps that from being reported a
    // second time as an empty value.
    if (r.Ok() && text.empty()) r.Fail(key, "must not be empty");
    return text;
}

// The compiled expression is thrown away; building it here turns a bad pattern into an error at
// the field, not an exception when runs are matched later.
void CheckPattern(engine::JsonReader& r, const std::string& pattern) {
    if (!r.Ok()) return;
    try {
        std::regex compiled(pattern);
    } catch (const std::regex_error& e) {
        r.Fail("benchmark",
               fmt::format("\"{}\" is not a regular expression ({})", pattern, e.what()));
    }
}

void ReadUnit(engine::JsonReader& r, GoalEntry& entry) {
    if (entry.IsTime()) {
        // Run times may come in different units, so a fixed unit here could contradict the run.
        if (r.Has("unit")) r.Fail("unit", "times carry the run's own unit; leave it out");
    } else {
        entry.unit = CanonicalUnit(RequiredText(r, "unit"));
    }
}

// The goal's unit must be one the figure can be converted into.
void CheckGoalUnit(engine::JsonReader& r, const GoalEntry& entry) {
    const Goal& goal = *entry.goal;
    if (goal.IsRatio()) return;
    if (entry.IsTime()) {
        // An empty unit is refused here too, so "≤ 1" fails for a time: it would not say whether
        // ns or ms is meant. For a counter the empty unit is fine and means the counter's own.
        if (!NanosecondsIn(goal.unit))
            r.Fail("goal",
                   fmt::format("\"{}\": a time goal needs ns, µs, ms or s (or ×)", goal.Text()));
    } else if (!goal.unit.empty() && !Convert(1.0, entry.unit, goal.unit)) {
        r.Fail("goal", fmt::format("\"{}\": the figure is counted in {}", goal.Text(), entry.unit));
    }
}

void ReadGoal(engine::JsonReader& r, GoalEntry& entry) {
    const std::string text = RequiredText(r, "goal");
    if (!r.Ok()) return;
    engine::Result<Goal, std::string> goal = ParseGoal(text);
    if (!goal) {
        r.Fail("goal", goal.Error());
        return;
    }
    // Must be set before CheckGoalUnit, which dereferences it.
    entry.goal = *goal;
    CheckGoalUnit(r, entry);
    // A ratio needs a run to compare with, and any other goal must not name one, since it would
    // have no effect.
    if (goal->IsRatio()) {
        entry.versus = RequiredText(r, "versus");
    } else if (r.Has("versus")) {
        r.Fail("versus", "only a ratio goal (such as \"≥ 20×\") is compared with another run");
    }
}

// The order matters: the figure decides in ReadUnit whether a unit is required or forbidden, and
// ReadGoal then checks the goal against that unit. Without `withGoal` the goal is never read, so
// RejectOtherFields reports one in the figures list as unknown.
GoalEntry ReadEntry(engine::JsonReader& r, bool withGoal) {
    GoalEntry entry;
    entry.label = RequiredText(r, "label");
    entry.program = RequiredText(r, "program");
    entry.benchmark = RequiredText(r, "benchmark");
    CheckPattern(r, entry.benchmark);
    entry.figure = RequiredText(r, "figure");
    ReadUnit(r, entry);
    if (withGoal) ReadGoal(r, entry);
    r.RejectOtherFields();
    return entry;
}

Goals ReadGoalsFile(engine::JsonReader& r) {
    Goals goals;
    // "goals" has to be present, though it may be an empty list, while "figures" can be left out.
    goals.entries = r.List("goals", [](engine::JsonReader& e) { return ReadEntry(e, true); });
    for (GoalEntry& shown :
         r.OptionalList("figures", [](engine::JsonReader& e) { return ReadEntry(e, false); }))
        goals.entries.push_back(std::move(shown));
    r.RejectOtherFields();
    return goals;
}

}  // namespace

bool GoalEntry::IsTime() const {
    return figure == "real_time" || figure == "cpu_time";
}

engine::Result<Goals, engine::LoadError> ParseGoals(std::string_view text, std::string name) {
    engine::Result<engine::JsonFile, engine::LoadError> file =
        engine::JsonFile::Parse(text, std::move(name));
    if (!file) return file.Error();
    return engine::ReadJsonAsset(*file, ReadGoalsFile, {}, engine::ErrorMode::First);
}

engine::Result<Goals, engine::LoadError> LoadGoals(const std::filesystem::path& file) {
    engine::Result<std::string, engine::LoadError> text = engine::ReadWholeFile(file);
    if (!text) return text.Error();
    // The path serves as the name, so parse errors point to the file just as read errors do.
    return ParseGoals(*text, file.string());
}

}  // namespace bench_table
