/*
 * Feeds goals text to ParseGoals and LoadGoals and checks both the entries that come back and the
 * messages that refuse broken input. One well-formed text, kGoals, serves the parsing test and the
 * file test, so its entry count of four is asserted in both. The broken inputs sit in a table
 * where each case pairs a text with a fragment of the message it must produce. Those fragments pin
 * the path to the faulty field, such as goals[0].unit, so rewording a message or changing the
 * order of checks in the parser shows up here.
 */
#include "tools/bench_table/goals_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_dir.h"

namespace bench_table {
namespace {

// Spellings are mixed on purpose: "us", ">=" and "x" stand next to "≤", so the tests can see that
// units and comparisons come out in one canonical form. The three goals cover a time, a ratio with
// its versus run, and a counter with its own unit.
constexpr const char* kGoals = R"({
  "goals": [
    {"label": "one voxel", "program": "blocks_bench", "benchmark": "BM_Hit/64",
     "figure": "real_time", "goal": "≤ 20 us"},
    {"label": "beside the plain way", "program": "blocks_bench", "benchmark": "BM_Hit/64",
     "figure": "real_time", "goal": ">= 20x", "versus": "BM_HitOracle/64"},
    {"label": "search", "program": "blocks_bench", "benchmark": "BM_Search/[01]/64",
     "figure": "ns_per_cell", "unit": "ns/cell", "goal": "≤ 1.4 ns/cell"}
  ],
  "figures": [
    {"label": "frames", "program": "cleave", "benchmark": "demo_block/64", "figure": "fps",
     "unit": "frames/s"}
  ]
})";

TEST(GoalsFileTest, ReadsGoalsThenTheFiguresWithoutOne) {
    auto goals = ParseGoals(kGoals, "goals.json");
    ASSERT_TRUE(goals) << goals.Error().message;
    ASSERT_EQ(goals->entries.size(), 4u);
    const GoalEntry& time = goals->entries[0];
    EXPECT_EQ(time.label, "one voxel");
    EXPECT_EQ(time.program, "blocks_bench");
    EXPECT_EQ(time.benchmark, "BM_Hit/64");
    EXPECT_TRUE(time.IsTime());
    // A time entry leaves its unit empty because the unit comes from the run it is matched with.
    EXPECT_EQ(time.unit, "");
    ASSERT_TRUE(time.goal);
    // Text() is rebuilt from the parsed parts, so the "us" written in kGoals comes back as "µs".
    EXPECT_EQ(time.goal->Text(), "≤ 20 µs");
    EXPECT_EQ(time.versus, "");

    const GoalEntry& ratio = goals->entries[1];
    ASSERT_TRUE(ratio.goal);
    EXPECT_TRUE(ratio.goal->IsRatio());
    EXPECT_EQ(ratio.versus, "BM_HitOracle/64");

    const GoalEntry& counter = goals->entries[2];
    EXPECT_FALSE(counter.IsTime());
    EXPECT_EQ(counter.unit, "ns/cell");

    // The figures list is appended after the three goals, which puts its single entry at index 3
    // with no goal set.
    const GoalEntry& shown = goals->entries[3];
    EXPECT_EQ(shown.figure, "fps");
    EXPECT_FALSE(shown.goal);
}

// One goal entry around `fields`, so each case names only what it breaks.
std::string WithGoal(const std::string& fields) {
    // The fixed part ends in a comma, so `fields` must hold at least one complete field and no
    // leading comma, or the JSON itself would be broken and the case would test the wrong error.
    return R"({"goals": [{"label": "l", "program": "p", "benchmark": "BM_A", )" + fields + "}]}";
}

TEST(GoalsFileTest, NamesWhatIsWrongInABrokenFile) {
    struct Case {
        std::string text;
        const char* message;
    };
    // The first text is 11 characters long, so the parser runs out of input at column 12. Most
    // later cases break one rule of an otherwise valid entry, which keeps the expected message
    // from being hidden behind an earlier one.
    const Case cases[] = {
        {"{\"goals\": [", "goals.json: line 1, column 12"},
        {"[]", "goals.json: expected an object"},
        {"{}", "goals.json: goals: missing"},
        {R"({"goals": [], "goal": []})", "goals.json: goal: unknown field"},
        {R"({"goals": [{"program": "p", "benchmark": "B", "figure": "real_time",
             "goal": "≤ 1 ms"}]})",
         "goals.json: goals[0].label: missing"},
        {WithGoal(R"("figure": "real_time", "goal": "≤ 1 ms", "label2": 1)"),
         "goals[0].label2: unknown field"},
        {WithGoal(R"("figure": "real_time")"), "goals[0].goal: missing"},
        {WithGoal(R"("figure": "", "goal": "≤ 1 ms")"), "goals[0].figure: must not be empty"},
        {R"({"goals": [{"label": "l", "program": "p", "benchmark": "BM_(A", "figure": "real_time",
             "goal": "≤ 1 ms"}]})",
         "goals[0].benchmark: \"BM_(A\" is not a regular expression"},
        {WithGoal(R"("figure": "real_time", "goal": "about 1 ms")"),
         "goals[0].goal: \"about 1 ms\" does not start with"},
        {WithGoal(R"("figure": "real_time", "goal": "≤ 1")"),
         "goals[0].goal: \"≤ 1\": a time goal needs ns, µs, ms or s"},
        {WithGoal(R"("figure": "real_time", "goal": "≤ 512 bytes")"),
         "a time goal needs ns, µs, ms or s"},
        {WithGoal(R"("figure": "real_time", "unit": "ms", "goal": "≤ 1 ms")"),
         "goals[0].unit: times carry the run's own unit"},
        {WithGoal(R"("figure": "bytes_per_object", "goal": "≤ 512 bytes")"),
         "goals[0].unit: missing"},
        {WithGoal(R"("figure": "ns_per_cell", "unit": "ns/cell", "goal": "≤ 1.4 ns")"),
         "goals[0].goal: \"≤ 1.4 ns\": the figure is counted in ns/cell"},
        {WithGoal(R"("figure": "real_time", "goal": "≥ 20×")"), "goals[0].versus: missing"},
        {WithGoal(R"("figure": "real_time", "goal": "≤ 1 ms", "versus": "BM_B")"),
         "goals[0].versus: only a ratio goal"},
        {R"({"goals": [], "figures": [{"label": "l", "program": "p", "benchmark": "B",
             "figure": "real_time", "goal": "≤ 1 ms"}]})",
         "goals.json: figures[0].goal: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto goals = ParseGoals(c.text, "goals.json");
        ASSERT_FALSE(goals);
        // Only a fragment is searched for, so a case can leave out the file name or the tail of a
        // message, such as the regex library's own wording.
        EXPECT_NE(goals.Error().message.find(c.message), std::string::npos)
            << goals.Error().message;
    }
}

TEST(GoalsFileTest, LoadsFromAFileAndNamesOneThatIsMissing) {
    engine::testing::ScratchDir dir;
    auto loaded = LoadGoals(dir.Write("goals.json", kGoals));
    ASSERT_TRUE(loaded) << loaded.Error().message;
    EXPECT_EQ(loaded->entries.size(), 4u);

    // The path lies inside the scratch directory but is never written, so the load has to fail on
    // reading and not on parsing.
    auto missing = LoadGoals(dir.Path() / "nowhere.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().message.find("nowhere.json: not found"), std::string::npos)
        << missing.Error().message;
}

}  // namespace
}  // namespace bench_table
